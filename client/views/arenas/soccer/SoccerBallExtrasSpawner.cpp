/*
 * Spawns markers for each new ball that point at the goal of the local player's opponents. The
 * ball and the player's view can appear in either order, so balls wait in a buffer. Both signals
 * lead to MarkWaitingBalls, which leaves the buffer alone until there is a player view and then
 * works through it.
 */
#include "client/views/arenas/soccer/SoccerBallExtrasSpawner.h"

#include <boost/describe/enum_to_string.hpp>

#include "client/session/character/PlayerViewProvider.h"
#include "client/views/arenas/soccer/BallMarkers.h"
#include "client/views/arenas/soccer/SoccerBall.h"
#include "client/views/arenas/soccer/SoccerGoal.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/Prefab.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::client {

using namespace engine;
using simulation::Team;

namespace {

Team OpponentOf(Team team) {
    // Without a team there is no opponent, so None is passed through instead of falling into the
    // RedTeam or BlueTeam choice below.
    if (team == Team::None) return team;
    return team == Team::BlueTeam ? Team::RedTeam : Team::BlueTeam;
}

/// Goals are entities, whose views are not yet there when the scene is created.
SoccerGoal* FindGoal(Team team) {
    std::vector<SoccerGoal*> goals = FindComponents<SoccerGoal>();
    std::erase_if(goals, [team](const SoccerGoal* goal) { return goal->Team() != team; });
    // Neither case stops the match: with duplicates the first goal found is used, and without a
    // goal the caller gets null and adds no markers.
    if (goals.size() > 1) Log::Warning("Soccer goal duplicate by team");
    if (goals.empty()) Log::Warning("_soccerGoals doesn contains key: {0}", boost::describe::enum_to_string(team, ""));
    return goals.empty() ? nullptr : goals.front();
}

}  // namespace

void SoccerBallExtrasSpawner::OnCreate() {
    connect(PlayerViewProvider::Instance(), &PlayerViewProvider::OnPlayerViewChanged, this,
            &SoccerBallExtrasSpawner::MarkWaitingBalls);
    connect(&SoccerBallEvents::Instance(), &SoccerBallEvents::OnCreate, this, [this](SoccerBall* ball) {
        ballsBuffer_.emplace_back(ball);
        MarkWaitingBalls();
    });
}

void SoccerBallExtrasSpawner::MarkWaitingBalls() {
    const PlayerView* player = PlayerViewProvider::Instance()->GetPlayerView();
    if (!player) return;

    // The buffer is emptied before the loop, so a ball is handled once, and a later change of the
    // player view does not give it a second set of markers.
    for (const QPointer<SoccerBall>& ball : std::exchange(ballsBuffer_, {})) {
        // A ball may be gone by the time the player appears: the pointer is null once it is
        // deleted, and IsDestroyed covers one that still exists as an object.
        if (!ball || ball->IsDestroyed()) continue;
        if (SoccerGoal* goal = FindGoal(OpponentOf(player->Team()))) AddExtras(*ball, goal->Object());
    }
}

void SoccerBallExtrasSpawner::AddExtras(SoccerBall& ball, SceneObject& targetGoal) {
    for (const QString& prefab : {settings_.ArrowPrefab, settings_.CirclePrefab}) {
        // The prefab decides which kind of marker it holds; the virtual Set then attaches it in
        // that kind's own way.
        if (!prefab.isEmpty()) Instantiate(prefab, &Object()).Require<GameBallCircle>().Set(ball, targetGoal);
    }
}

}  // namespace zovu::client
