/*
 * Turns the end of a match into one result screen. Win and lose events, the finish signal and the
 * ended state in the verified frame all compete for hasResult_, and the first to set it decides.
 * OnLateUpdate is the fallback for a match that ended without a result for this player.
 */
#include "client/views/results/GameResultController.h"

#include "client/session/SimEvents.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/views/results/EmptyLoseScreen.h"
#include "client/views/results/GameResultScreen.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

bool GameResultController::ShowResult(bool isWin) {
    // The flag is set before anything is shown, so a later call has no effect, whichever outcome
    // it brings.
    if (std::exchange(hasResult_, true)) return false;
    AudioSystem::Play(isWin ? SoundType::Victory : SoundType::Fall);
    for (GameResultScreen* screen : Object().GetAllInChildren<GameResultScreen>()) {
        if (screen->IsWin() == isWin) screen->Show();
    }
    return true;
}

void GameResultController::OnCreate() {
    SubscribeLocal(this, &EventOnGameWin::Player, [this] { ShowAndReport(true); });
    SubscribeLocal(this, &EventOnGameLoose::Player, [this] { ShowAndReport(false); });
}

// The end is read from the frame: by now its last tick's results are in, and a player who joined after it sees it too.
void GameResultController::OnLateUpdate() {
    const SimFrame* frame = ZovuSim::Verified();
    if (hasResult_ || !frame || GlobalsOf(*frame).GameController.State != GameState::Ended) return;
    // Set directly and not through ShowResult, since this ending has no victory or fall sound and
    // no win or lose screen. Events that come later are then ignored.
    hasResult_ = true;
    Object().Require<EmptyLoseScreen>().Show();
}

void GameResultController::ShowAndReport(bool isWin) {
    if (ShowResult(isWin)) AnalyticsManager::ReportEvent(isWin ? "win" : "lose", {{"scene", Object().Scene().Name()}});
}

void ZovuWinController::OnCreate() {
    SceneObject& scene = Object().Scene();
    auto* results = &scene.Require<GameResultController>();
    // With the controller as the receiver, the connection ends when the controller is destroyed.
    connect(&scene.Require<PlayerViewProvider>(), &PlayerViewProvider::OnFinish, results,
            [results] { results->ShowResult(true); });
}

}  // namespace zovu::client
