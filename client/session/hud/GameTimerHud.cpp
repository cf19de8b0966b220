/*
 * Each frame it works out the time left from the verified frame, and once the match has ended it
 * hides itself and disconnects an online session.
 */
#include "client/session/hud/GameTimerHud.h"

#include "client/session/ConnectionManager.h"
#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/views/ClockText.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace simulation;

void GameTimerHud::OnUpdate() {
    const SimFrame* frame = ZovuSim::Verified();
    if (!frame) return;
    const GameController& match = GlobalsOf(*frame).GameController;
    if (match.State != GameState::Ended) {
        // Both times are cut to whole numbers before the subtraction: with a duration of 180 and a
        // timer at 10.9 it shows 170, not 169.
        return SetTimerText(ClockText(TruncateToInt(InitDataOf(*frame).GameDuration) - TruncateToInt(match.GameTimer)));
    }
    SetTimerText("GAME OVER");
    SetShown(false);
    if (SimSession::Instance().IsOnline()) ConnectionManager::Disconnect();
}

}  // namespace zovu::client

#include "moc_GameTimerHud.cpp"
