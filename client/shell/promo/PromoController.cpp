/*
 * Runs the promo video and tells others, through `IsPending`, whether they still have to wait for
 * it. `OnCreate` decides whether it is due and `OnStart` plays it; the video's end and the skip
 * button both lead to `StopPromo`.
 */
#include "client/shell/promo/PromoController.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/promo/PromoView.h"
#include "client/shell/save/ApplicationManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/video/VideoPlayer.h"

namespace zovu::client {

using namespace engine;

void PromoController::PlayPromo() {
    isPending_ = true;
    view_->Show();
    // A countdown left over from an earlier play would bring the button up too soon in this one.
    skipButton_.Stop();
    skipButton_ = ShowSkipButtonLater();
    player_->Play();
}

void PromoController::StopPromo() {
    isPending_ = false;
    player_->Stop();
    view_->SetShown(false);
    // A promo skipped before its video started never stopped the music, so there is nothing to
    // resume. Clearing the flag keeps a second call from starting the music again.
    if (std::exchange(promoStarted_, false)) AudioSystem::Play(SoundType::MenuMusic);
}

void PromoController::OnCreate() {
    view_ = &Object().Require<PromoView>();
    player_ = &Object().Add<VideoPlayer>();
    player_->Url = settings_.Url;
    connect(player_, &VideoPlayer::Started, this, &PromoController::OnPromoStarted);
    connect(player_, &VideoPlayer::Ended, this, &PromoController::StopPromo);
    connect(view_, &PromoView::OnSkipButtonClicked, this, &PromoController::StopPromo);
    // Set at creation, so that whoever asks before `OnStart` already waits.
    isPending_ = ApplicationManager::IsFirstLogin();
}

void PromoController::OnStart() {
    if (isPending_) PlayPromo();
}

void PromoController::OnPromoStarted() {
    promoStarted_ = true;
    view_->SetPlayer(player_);
    AudioSystem::Stop(SoundType::MenuMusic);
}

Routine PromoController::ShowSkipButtonLater() {
    co_await Wait::Seconds(settings_.SkipDelay);
    view_->SetCanSkip(true);
}

}  // namespace zovu::client
