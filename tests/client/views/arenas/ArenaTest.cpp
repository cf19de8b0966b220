/*
 * Drives arena matches for the tests, partly by taps on the menu and partly by writing into the
 * simulation frame. A write takes effect only as the match is stepped, so some helpers wait for
 * the outcome, while others leave the stepping to the caller.
 */
#include "tests/client/views/arenas/ArenaTest.h"

#include "client/shell/menu/ConnectionModeUIController.h"
#include "client/views/SimMath.h"
#include "platform/engine/scene/World.h"
#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/modes/KingOfTheHill.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void ArenaTest::PlayFromTheMenu(const QString& map) {
    Boot();
    FindComponent<ConnectionModeUIController>()->ShowOfflineLevelsWindow();
    Tap(map + "/newGameButton");
    AwaitScene(map);
    AwaitRunning();
}

void ArenaTest::LeaveThrough(const QString& title) {
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("GameResultScreen/title"); }, 5));
    EXPECT_EQ(TextOf("GameResultScreen/title"), title);
    Tap("GameResultScreen/claimButton");
    Tap("GameResultScreen/mainMenuButton");
    AwaitScene("Menu");
    // Checked last, so that errors logged on the way back to the menu count as well.
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

void ArenaTest::FreezeBots() {
    // Reaches only the bots in the frame at this moment, so call it once the match is running.
    for (auto [bot, agent] : Frame().Each<BotStateMachineAgent>()) Frame().Add<IsBlockMoving>(bot);
}

void ArenaTest::RunOutTheClock() {
    GlobalsOf(Frame()).GameController.GameTimer = InitDataOf(Frame()).GameDuration;
}

void ArenaTest::ScoreAgainst(Team team) {
    // A scored ball is removed, so a second call may have to wait for the next one.
    ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(Frame().First<simulation::SoccerBall>()); }, 5));
    const EntityHandle ball = Frame().First<simulation::SoccerBall>();
    for (auto [entity, goal, transform] : Frame().Each<simulation::SoccerGoal, EntityTransform>()) {
        // The team names the goal that is hit, so the point goes to the other side: RedTeam makes
        // it 1:0 for blue.
        if (goal.Team == team) Frame().Get<EntityTransform>(ball).Position = transform.Position;
    }
    // The handle of the old ball is kept, so a new ball cannot be mistaken for it.
    ASSERT_TRUE(AdvanceUntil([&] { return !Frame().Exists(ball); }, 1));
    Step();
}

EntityHandle ArenaTest::EnterARing() {
    const EntityHandle ring = Frame().First<simulation::KingRing>();
    Teleport(ToVector(Frame().Get<EntityTransform>(ring).Position));
    return ring;
}

}  // namespace zovu::client
