/*
 * Leads the player from death back into the match or out to the menu. The death signal opens the
 * window, and the buttons go through ads, whose handlers, set in the constructor, do the actual
 * work. Each way back into play ends in Respawn, which also hides the window. The player view is
 * fetched anew at each use, as it can be missing or change.
 */
#include "client/views/checkpoints/RespawnWindow.h"

#include "client/session/ConnectionManager.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/results/GameResultController.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr auto kSkipPlacement = "SKIP_CHECKPOINT";

}  // namespace

RespawnWindow::RespawnWindow(const Settings& settings) : settings_(settings) {
    respawnAd_.SetHandler([this] { Respawn(); });
    menuAd_.SetHandler(&ConnectionManager::Disconnect);
    skipAd_.BeforePresentAd = [this] { Report("btn_skip_chekpoint"); };
    skipAd_.SetHandler([this](bool earned) {
        // The window may have closed while the ad ran, for instance because the match ended; then
        // even an earned reward moves nobody.
        if (earned && IsShown()) RespawnAtNextCheckpoint();
    });
}

void RespawnWindow::Show() {
    AudioSystem::Play(SoundType::Fall);
    const PlayerView* view = player_->GetPlayerView();
    // Worked out at each opening, because the current checkpoint and the visited ones change
    // between deaths.
    SetCanSkip(settings_.ShowSkipButton && view && checkpoints_ &&
               checkpoints_->HaveNext(view->GetCurrentRespawnPosition(), view->GetVisitedRespawnPositions()));
    SetShown(true);
}

void RespawnWindow::Hide() {
    AudioSystem::Play(SoundType::CloseWindow);
    SetShown(false);
}

void RespawnWindow::Continue() {
    // Respawns at once, before the report and the ad.
    if (settings_.NoAds) return Respawn();
    Report("btn_continue");
    respawnAd_.Present();
}

void RespawnWindow::SkipCheckpoint() {
    skipAd_.Present(kSkipPlacement);
}

void RespawnWindow::BackToMenu() {
    Report("btn_main_menu");
    menuAd_.Present();
}

void RespawnWindow::OnCreate() {
    SetShown(false);
    player_ = &Object().Scene().Require<PlayerViewProvider>();
    // Unlike the player provider, which is required, this one may be missing; each use of it
    // checks for null.
    checkpoints_ = Object().Scene().GetInChildren<RespawnPointsProvider>();
    connect(player_, &PlayerViewProvider::OnDeath, this, &RespawnWindow::Show);
}

// A match that is over for the player has nothing to come back to.
void RespawnWindow::OnLateUpdate() {
    // Runs at each late update, so it sets the flag directly: Hide would play the closing sound
    // every time. It also closes a window that a death opens after the result is in.
    if (const auto* results = GameResultController::Instance(); results && results->HasResult()) SetShown(false);
}

void RespawnWindow::Respawn() {
    if (PlayerView* view = player_->GetPlayerView()) view->Respawn();
    // Closes the window even if there is no player view to respawn.
    Hide();
}

void RespawnWindow::RespawnAtNextCheckpoint() {
    if (PlayerView* view = player_->GetPlayerView(); view && checkpoints_) {
        const auto next = checkpoints_->GetNext(view->GetCurrentRespawnPosition(), view->GetVisitedRespawnPositions());
        // The new position has to be set before Respawn, so that the character comes back there.
        // Without a view or checkpoints this step is skipped and an ordinary respawn follows.
        view->SetRespawnPosition(next, checkpoints_->GetRotation(next));
    }
    Respawn();
}

void RespawnWindow::Report(const QString& event) const {
    const PlayerView* view = player_->GetPlayerView();
    if (!view) return AnalyticsManager::ReportEvent(event);
    // The index is -1 both in a scene without checkpoints and while the respawn position is none
    // of them. With no player view the event goes out above without parameters.
    const int index = checkpoints_ ? checkpoints_->GetPlatformIndex(view->GetCurrentRespawnPosition()) : -1;
    AnalyticsManager::ReportEvent(event, {{"scene", Object().Scene().Name()}, {"index", index}});
}

}  // namespace zovu::client

#include "moc_RespawnWindow.cpp"
