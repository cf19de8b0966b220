/*
 * Fills the score from two sources: goal events carry both new totals, and the SoccerPoints
 * singleton gives the totals that stand when the simulation becomes available, which matters to a
 * player who joins after a goal. Which side is the local player's is set apart from that, on each
 * change of the player view.
 */
#include "client/views/arenas/soccer/SoccerPointsView.h"

#include "client/session/SimEvents.h"
#include "client/session/character/PlayerViewProvider.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void SoccerPointsView::OnCreate() {
    Subscribe<EventOnSoccerBallGoal>(
        this, [this](const EventOnSoccerBallGoal& goal) { ShowScore(goal.BlueTeamPoints, goal.RedTeamPoints); });
    WaitForSimAndInitialize(this, [this](SimGame& game) {
        // A frame without the singleton leaves the scores untouched until the first goal event.
        if (const auto* score = game.Verified().FindSingleton<SoccerPoints>()) {
            ShowScore(score->BlueTeamPoints, score->RedTeamPoints);
        }
    });
    connect(PlayerViewProvider::Instance(), &PlayerViewProvider::OnPlayerViewChanged, this,
            &SoccerPointsView::ShowOwnTeam);
}

void SoccerPointsView::ShowScore(uint32_t blue, uint32_t red) {
    Log::Info("[SoccerPointsView] Blue {}, red {}", blue, red);
    SetBlueTeamScore(static_cast<int>(blue));
    SetRedTeamScore(static_cast<int>(red));
}

void SoccerPointsView::ShowOwnTeam() {
    const PlayerView* player = PlayerViewProvider::Instance()->GetPlayerView();
    // Both flags are set each time, so a change of team clears the old one. With no player view,
    // or with a team that is neither blue nor red, both are false.
    SetPlaysForBlue(player && player->Team() == Team::BlueTeam);
    SetPlaysForRed(player && player->Team() == Team::RedTeam);
}

}  // namespace zovu::client

#include "moc_SoccerPointsView.cpp"
