/*
 * Relays the signals of the current player view, so listeners can connect once and stay connected
 * when the view is replaced. The end of the intro and each SetPlayer call both try to send the
 * ready command, since either may come last.
 */
#include "client/session/character/PlayerViewProvider.h"

#include "client/session/camera/CameraTimelineController.h"
#include "client/shell/windows/RateUsManager.h"
#include "simulation/schema/match/MatchCommands.h"

namespace zovu::client {

void PlayerViewProvider::OnCreate() {
    if (const auto* intro = CameraTimelineController::Instance()) {
        connect(intro, &CameraTimelineController::OnAnimationOver, this, [this] {
            isIntroOver_ = true;
            TrySendReady();
        });
    }
    if (auto* rateUs = Object().GetInChildren<RateUsManager>()) {
        connect(this, &PlayerViewProvider::OnFinish, rateUs, &RateUsManager::ShowRateUs);
    }
}

void PlayerViewProvider::SetPlayer(PlayerView* view) {
    // Without this, a replaced view would go on raising signals here.
    if (playerView_) disconnect(playerView_, nullptr, this, nullptr);
    playerView_ = view;
    if (view) {
        connect(view, &PlayerView::OnDeath, this, &PlayerViewProvider::OnDeath);
        connect(view, &PlayerView::OnFinish, this, &PlayerViewProvider::OnFinish);
        connect(view, &PlayerView::OnJump, this, &PlayerViewProvider::OnJump);
        if (!std::exchange(isPlayerInstantiated_, true)) emit OnPlayerInstantiated();
    }
    TrySendReady();
    emit OnPlayerViewChanged(view);
}

void PlayerViewProvider::TrySendReady() {
    if (isReadySent_ || !isIntroOver_ || !playerView_) return;
    // The flag takes the result of Send, so after a false one the next call tries again.
    isReadySent_ = ZovuSim::Send(simulation::CommandPlayerIsReady{.PlayerRef = playerView_->PlayerRef()});
}

}  // namespace zovu::client

#include "moc_PlayerViewProvider.cpp"
