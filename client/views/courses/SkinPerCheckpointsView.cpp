/*
 * Opens on the provider's CanBeShow and closes through Hide once the player has continued, denied
 * or taken the skin. Continue and Deny may pass through an interstitial first, while WatchAd only
 * unlocks the choice that TakeSkin completes. Player movement is switched off shortly after
 * opening and given back in OnDisable.
 */
#include "client/views/courses/SkinPerCheckpointsView.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/settings/ControlsController.h"
#include "client/skins/PartDatabase.h"
#include "client/views/courses/SkinPerCheckpointsProvider.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr auto kSkinPlacement = "SKIN_PER_CHECKPOINTS";

/// Enough to carry a jump from the checkpoint's edge well onto it.
constexpr float kRunOnSeconds = 0.2f;

void AllowMovement(bool allowed) {
    if (auto* controls = FindComponent<ControlsController>()) controls->ToggleMovement(allowed);
}

}  // namespace

SkinPerCheckpointsView::SkinPerCheckpointsView(const Settings& settings) : showAd_(settings.ShowAd) {
    skinAd_.SetHandler([this](bool earned) {
        // An ad that earns nothing leaves the window as it was, so the player can still try again,
        // continue or deny.
        if (!earned) return;
        AnalyticsManager::ReportEvent("skin_per_checkpoints_take_skin");
        SetIsEarned(true);
    });
}

void SkinPerCheckpointsView::Continue() {
    AfterInterstitial([this] {
        AnalyticsManager::ReportEvent("skin_per_checkpoints_continue");
        Hide();
    });
}

void SkinPerCheckpointsView::Deny() {
    AfterInterstitial([this] {
        provider_->DenySkin();
        Hide();
    });
}

void SkinPerCheckpointsView::WatchAd() {
    skinAd_.Present(kSkinPlacement);
}

void SkinPerCheckpointsView::TakeSkin(bool wear) {
    provider_->TakeSkin(wear);
    Hide();
}

void SkinPerCheckpointsView::OnCreate() {
    provider_ = &Object().Scene().Require<SkinPerCheckpointsProvider>();
    connect(provider_, &SkinPerCheckpointsProvider::CanBeShow, this, &SkinPerCheckpointsView::Show);
    Hide();
}

void SkinPerCheckpointsView::OnDisable() {
    MatchWindow::OnDisable();
    // Restoring movement here rather than in the button handlers covers each way in which the
    // window gets disabled.
    AllowMovement(true);
}

void SkinPerCheckpointsView::Show() {
    AnalyticsManager::ReportEvent("skin_per_checkpoints_show");
    // SkinData is not null here: AddVisit returns before it signals when there is no skin.
    SetSkinModel(PartDatabase::Instance().IconOf(provider_->SkinData()->SkinName));
    SetCheckpointsLeft(provider_->CheckPointsLeft());
    // Starts from what the last Hide left. Closed at 3 of 9 and shown again at 6, it runs from
    // 0.33 to 0.67.
    reveal_.Animate(provider_->FillPercentage());
    SetShown(true);
    HoldPlayer();
}

void SkinPerCheckpointsView::Hide() {
    SetIsEarned(false);
    // Deny and TakeSkin change the offer before they call Hide, so this already shows the next
    // skin's progress.
    reveal_.SetValue(provider_->FillPercentage());
    SetShown(false);
}

void SkinPerCheckpointsView::AfterInterstitial(std::function<void()> action) {
    // Without ads the action runs before this call returns; otherwise it is left to the
    // presenter's handler.
    if (!showAd_) return action();
    interstitial_.SetHandler(std::move(action));
    interstitial_.Present();
}

// The window opens in mid-run, and a stick that is still held would take the player over the far edge.
Routine SkinPerCheckpointsView::HoldPlayer() {
    co_await Wait::Seconds(kRunOnSeconds);
    AllowMovement(false);
}

}  // namespace zovu::client

#include "moc_SkinPerCheckpointsView.cpp"
