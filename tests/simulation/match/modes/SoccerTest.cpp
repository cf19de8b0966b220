/*
 * Runs the same goal, team and result checks on two maps, whose name is the test parameter and the
 * scene to load. Players join teams in turn, and shots are made by placing the ball in front of a
 * goal and giving it a velocity. Goals are read from recorded events that carry the scoring state,
 * and the result is read after the end has been forced. Most tests need no countdown and act as
 * soon as the players have joined.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/modes/ModeEvents.h"
#include "simulation/schema/modes/TeamComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr PlayerSlot kAnn(0);
constexpr PlayerSlot kBob(1);

class Soccer : public testing::TestWithParam<const char*> {
protected:
    /// Shoots the ball, once there is one, into the red goal or the blue one, and waits until it is gone.
    void Shoot(Team goal, Fixed64 speed) {
        // A scored ball is destroyed, so the next shot may have to wait for a new one.
        ASSERT_TRUE(match_.StepUntil([&] { return static_cast<bool>(frame_.First<SoccerBall>()); }));
        const EntityHandle ball = frame_.First<SoccerBall>();
        // The red goal lies towards positive Z and the blue one towards negative Z. A shot at blue
        // with speed 45 starts at Z -19 and flies at -45.
        const int side = goal == Team::RedTeam ? 1 : -1;
        frame_.Get<EntityTransform>(ball).Position = {0, 1.2_fx, 19 * side};
        frame_.Get<DynamicBody>(ball).Velocity = {0, 0, speed * side};
        // Waiting until this very ball is gone keeps the next shot from picking it up again.
        ASSERT_TRUE(match_.StepUntil([&] { return !frame_.Exists(ball); }, 3 * kTicksPerSecond));
    }

    // GoogleTest sets the parameter before it builds the fixture, so it can be used in this
    // initialiser.
    TestMatch match_{GetParam()};
    SimFrame& frame_ = match_.Frame();
};

TEST_P(Soccer, PlayersJoinTheSmallerTeamOnItsGridWithABatInHand) {
    for (const PlayerSlot player : kPlayerSlots) {
        const EntityHandle character = match_.Join(player);
        // When the teams are level the newcomer goes to blue, so even slots are blue and odd ones
        // red. Blue's grid lies at negative Z.
        const bool isBlue = player.Index() % 2 == 0;
        EXPECT_EQ(frame_.Get<TeamMarker>(character).Team, isBlue ? Team::BlueTeam : Team::RedTeam);
        EXPECT_EQ(Sign(frame_.Get<EntityTransform>(character).Position.Z), isBlue ? -1 : 1);
        EXPECT_TRUE(frame_.Get<EquippedWeapon>(character).IsEquipped);
    }
    EXPECT_EQ(match_.Count<EventPlayerCharacterCreated>(), 0);
}

TEST_P(Soccer, BotsFillBothTeamsAndALateJoinerPlaysFromTheCentre) {
    match_.Join(kAnn);
    match_.Command(kAnn, CommandPlayerIsReady{.PlayerRef = kAnn});
    match_.StepUntil([&] { return match_.State() == GameState::Running; });
    // One player and five bots fill all six places, which is why Bob finds no start point below.
    EXPECT_EQ(GlobalsOf(frame_).BotsCount, 5);

    const EntityHandle late = match_.Join(kBob);
    EXPECT_THAT(match_.Log, Contains(HasSubstr("no free start point")));
    match_.Hands(kBob).Move(FixedVector3::Right());
    match_.Step(kTicksPerSecond);
    // Bob begins at the centre, so X shows how far he has walked. The height check makes sure that
    // he stands on the ground and has not dropped through it.
    EXPECT_GT(frame_.Get<EntityTransform>(late).Position.X, 2);
    EXPECT_GT(frame_.Get<EntityTransform>(late).Position.Y, -0.1_fx);
}

TEST_P(Soccer, SlowAndFastShotsScoreOnceForTheOtherTeamWhichThenWins) {
    match_.Join(kAnn);
    match_.Join(kBob);
    Shoot(Team::RedTeam, 7);
    // At 60 ticks a second this ball moves 0.75 units per tick, which tests that a fast shot is
    // not missed by the goal.
    Shoot(Team::BlueTeam, 45);
    Shoot(Team::BlueTeam, 15);
    EXPECT_THAT(match_.Values(&EventOnSoccerBallGoal::GoalTeam),
                ElementsAre(Team::RedTeam, Team::BlueTeam, Team::BlueTeam));
    // A goal counts for the side that does not own it: the shot at red gives blue its 1, and the
    // two at blue take red from 0 to 2.
    EXPECT_THAT(match_.Values(&EventOnSoccerBallGoal::BlueTeamPoints), ElementsAre(1, 1, 1));
    EXPECT_THAT(match_.Values(&EventOnSoccerBallGoal::RedTeamPoints), ElementsAre(0, 1, 2));

    frame_.Signal<ForceGameEndSignal>();
    // Bob joined second and is therefore on red, which leads 2 to 1.
    EXPECT_THAT(match_.Values(&EventOnGameWin::Player), ElementsAre(kBob));
    EXPECT_THAT(match_.Values(&EventOnGameLoose::Player), ElementsAre(kAnn));
}

TEST_P(Soccer, ASpentBallDoesNotScoreAndATieIsALossForAll) {
    match_.Join(kAnn);
    match_.Join(kBob);
    // The ball is marked as spent before it flies. It must still vanish in the goal, since Shoot
    // waits for that, but it may not add a point.
    frame_.Get<SoccerBall>(frame_.First<SoccerBall>()).GoalIsScored = true;
    Shoot(Team::RedTeam, 10);
    EXPECT_EQ(match_.Count<EventOnSoccerBallGoal>(), 0);

    frame_.Signal<ForceGameEndSignal>();
    EXPECT_EQ(match_.Count<EventOnGameWin>(), 0);
    // The score is 0 to 0, and a tie gives each player a loss.
    EXPECT_THAT(match_.Values(&EventOnGameLoose::Player), ElementsAre(kAnn, kBob));
}

// The map name also becomes the test name, so it may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothMaps, Soccer, testing::Values("Football", "Hockey"),
                         [](const auto& map) { return map.param; });

}  // namespace
}  // namespace zovu::simulation
