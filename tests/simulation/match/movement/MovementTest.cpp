/*
 * Plays short scripted matches and checks how a character runs, jumps, sprints, climbs and reports
 * its movement. A test builds a Playground, gives input through Hands or writes components and
 * signals straight into the frame, and then steps the simulation. Results are read from the
 * character's components and from the events gathered on the way. Event counts add up over a match
 * until ClearEvents is called, so later expectations include what happened earlier.
 */
#include "platform/lockstep/bots/NavPathfinder.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

TEST(Movement, RunsWhereTheStickPointsAndKeepsFacingThere) {
    Playground match;
    match.Hands(kFirstPlayer).Move(FixedVector3::Right());
    match.Step(kTicksPerSecond);
    // The stick is set once, before the first Step. This one lets the character come to rest, or
    // the speed checked below would not be zero.
    match.Step(kTicksPerSecond);
    EXPECT_THAT(match.Position().X, IsNear(6, 0.2_fx));
    EXPECT_THAT(match.Own<EntityTransform>().Forward().X, IsNear(1, 0.01_fx));
    EXPECT_EQ(match.Own<CharacterMover>().Velocity.X, 0);
}

TEST(Movement, AJumpIsAsHighAndAsLongAsTheCoursesAssume) {
    Playground match;
    match.RunAhead(20);
    const Fixed64 takeOff = match.Position().Z;
    Fixed64 peak;
    match.Hands(kFirstPlayer).Move(FixedVector3::Forward());
    match.Hands(kFirstPlayer).HoldJump();
    // The character starts on the ground, so Grounded alone would end the wait at once. A peak
    // above 1 shows that the jump has really happened.
    match.StepUntil([&] {
        peak = Max(peak, match.Position().Y);
        return peak > 1 && match.Own<CharacterMover>().Grounded;
    });
    EXPECT_THAT(peak, IsNear(1.7_fx, 0.1_fx));
    // At a running speed of about 6 units a second, 4.6 units mean roughly 0.77 seconds in the
    // air.
    EXPECT_THAT(match.Position().Z - takeOff, IsNear(4.6_fx, 0.2_fx));
    EXPECT_EQ(match.Count<EventPlayerJump>(), 1) << "a held button jumps once";
}

TEST(Movement, ThereIsOneJumpInTheAirHoweverItWasEntered) {
    Playground match;
    for (int i = 0; i < 3; ++i) match.Jump();
    EXPECT_EQ(match.Count<EventOnCharacterJumped>(), 2);

    match.Land();
    // Lifting the character puts it in the air without a jump. One of the next three presses
    // counts, which brings the running total from 2 to 3.
    match.Position().Y = 5;
    match.Step();
    for (int i = 0; i < 3; ++i) match.Jump();
    EXPECT_EQ(match.Count<EventOnCharacterJumped>(), 3);
}

TEST(Movement, AnAirDropAllowsNoJumpAndEndsOnLanding) {
    Playground match;
    match.Position().Y = 2;
    match.Frame().Signal<AirDropStartSignal>(match.Character);
    match.Jump();
    match.Land();
    EXPECT_EQ(match.Count<EventOnCharacterJumped>(), 0);
    EXPECT_THAT(match.Values(&EventAirDropToggle::IsActive), ElementsAre(true, false));
}

TEST(Movement, WhatHoldsACharacterDecidesHowItMoves) {
    struct Case {
        const char* Name;
        void (*Hold)(SimFrame&, EntityHandle);
        FixedVector3 Signs;  ///< of its travel, while it is in the air and asked to run along +X
    };
    // The default IsBlockMoving stops even the fall, while one made with true stops the run and
    // lets the character drop. The dash heads along +Z although the stick points along +X, and the
    // stun pushes in its own direction; both hold the height.
    const Case cases[]{
        {"free", [](SimFrame&, EntityHandle) {}, {1, -1, 0}},
        {"blocked", [](SimFrame& frame, EntityHandle entity) { frame.Add<IsBlockMoving>(entity); }, {}},
        {"trapped", [](SimFrame& frame, EntityHandle entity) { frame.Add(entity, IsBlockMoving{true}); }, {0, -1, 0}},
        {"waiting",
         [](SimFrame& frame, EntityHandle) { GlobalsOf(frame).GameController.State = GameState::Starting; },
         {0, -1, 0}},
        {"ragdoll", [](SimFrame& frame, EntityHandle entity) { frame.Add<IsRagdoll>(entity); }, {}},
        {"finished", [](SimFrame& frame, EntityHandle entity) { frame.Add<Finished>(entity); }, {0, -1, 0}},
        {"dashing", [](SimFrame& frame, EntityHandle entity) { frame.Add<IsAttack>(entity); }, {0, 0, 1}},
        {"stunned", [](SimFrame& frame, EntityHandle entity) { frame.Add(entity, IsStun{1, {-1, 0, 0}}); }, {-1, 0, 0}},
    };
    for (const Case& each : cases) {
        Playground match("{}", R"("StunConfig": "Stun", "AttackDurationConfig": "DashAttack")");
        const FixedVector3 start = match.Position() = {0, 10, 0};
        each.Hold(match.Frame(), match.Character);
        match.Hands(kFirstPlayer).Move(FixedVector3::Right());
        match.Step(15);

        const FixedVector3 travel = match.Position() - start;
        // Travel under 0.4 counts as none, so a small drift does not upset the signs. A free
        // character passes that on both X and Y within the 15 ticks.
        const auto sign = [](Fixed64 distance) { return Abs(distance) < 0.4_fx ? Fixed64(0) : Sign(distance); };
        EXPECT_EQ((FixedVector3{sign(travel.X), sign(travel.Y), sign(travel.Z)}), each.Signs) << each.Name;
    }
}

class Sprint : public testing::Test {
protected:
    // Returns the forward speed, rounded to a whole number. Calls share one match, so the stamina
    // that one call uses up is missing in the next.
    Fixed64 SpeedAfterSprinting(int ticks) {
        match_.Hands(kFirstPlayer).HoldSprint();
        match_.RunAhead(ticks);
        return Round(match_.Own<CharacterMover>().Velocity.Z);
    }

    Playground match_;
    // Bound to the live component, so it shows the current stamina after every step. match_ has to
    // stay declared above it, because members are initialised in that order.
    Fixed64& stamina_ = match_.Own<SprintController>().Stamina;
};

TEST_F(Sprint, LastsToTheLastStaminaWhichReturnsOnlyOnceTheButtonIsLetGo) {
    // Sprinting gives 9 and plain running 6. A full bar still carries the sprint at tick 235 and
    // is empty by 265, although the button is held throughout.
    EXPECT_EQ(SpeedAfterSprinting(235), 9);
    EXPECT_EQ(SpeedAfterSprinting(30), 6);
    EXPECT_EQ(stamina_, 0);
    EXPECT_EQ(match_.Events<EventOnStaminaValueChanged>().back().NormalizedStamina, 0);

    match_.Step(25);
    EXPECT_EQ(SpeedAfterSprinting(15), 7) << "too little for a sprint to start";

    // Six seconds without the button refill the bar. The events are then cleared, so that the
    // count of zero covers just the hold at rest.
    match_.Step(6 * kTicksPerSecond);
    match_.ClearEvents();
    match_.Hands(kFirstPlayer).HoldSprint();
    match_.Step(10);
    EXPECT_EQ(stamina_, 1) << "standing still costs nothing";
    EXPECT_EQ(match_.Count<EventOnStaminaValueChanged>(), 0);
}

TEST_F(Sprint, TheRunBoostMultipliesTheSpeedWhileItLasts) {
    match_.Frame().Add(match_.Character, IsRunBoost{2});
    EXPECT_EQ(SpeedAfterSprinting(30), 18);
    match_.Frame().Remove<IsRunBoost>(match_.Character);
    EXPECT_EQ(SpeedAfterSprinting(30), 9);
}

TEST(SprintOfAThief, IsNoFasterEvenWithABoostAndCostsNothing) {
    Playground match("{}",
                     R"("CharacterPrototype": {"Base": "Player", "Components": {"IsRunBoost": {"RunMultiplier": 2},
        "StealPlayerInteractionComponent": {"Config": {"StealMaxSpeed": 4}}}})");
    match.Frame().Add(match.Character, StealPlayerComponent{match.Frame().Create()});
    match.Hands(kFirstPlayer).HoldSprint();
    match.RunAhead(30);
    EXPECT_EQ(Round(match.Own<CharacterMover>().Velocity.Z), 4);
    EXPECT_EQ(match.Own<SprintController>().Stamina, 1);
}

TEST(Climbing, TakesOnlyALedgeOfTheRightHeightAndKind) {
    // The boxes are centred on the ground, so the top is at half the height: 2.1 gives 1.05, which
    // is climbed, while 0.95 and 1.15 are refused. The tag Wall rules out a good height, and so
    // does a Components block without a Platform.
    const std::pair<const char*, bool> ledges[]{
        {R"("Box": [4, 2.1, 4])", true},
        {R"("Box": [4, 2.1, 4], "Components": {"Platform": {"Config": {}}})", true},
        {R"("Box": [4, 1.9, 4])", false},
        {R"("Box": [4, 2.3, 4])", false},
        {R"("Box": [4, 2.1, 4], "Collider": {"Tag": "Wall"})", false},
        {R"("Box": [4, 2.1, 4], "Components": {})", false},
    };
    for (const auto& [ledge, isClimbed] : ledges) {
        SCOPED_TRACE(ledge);
        Playground match(fmt::format(R"({{"Position": [0, 0, 3], {}}})", ledge));
        const bool& isClimbing = match.Own<PlayerPlatformController>().ClimbUp;
        match.Hands(kFirstPlayer).Move(FixedVector3::Forward());
        // StepUntil gives the ticks it took, or no value when the limit of 30 runs out first.
        ASSERT_EQ(match.StepUntil([&] { return isClimbing; }, 30).has_value(), isClimbed);
        if (!isClimbed) continue;

        EXPECT_EQ(match.StepUntil([&] { return !isClimbing; }), 60);
        match.Step(20);
        EXPECT_THAT(match.Position().Y, IsNear(1.05_fx, 0.02_fx)) << "it stays up there without input";
    }
}

TEST(CharacterEvents, OnlyAFastFallIsReportedAndALandingAsksForANewPath) {
    Playground match;
    match.Jump();
    match.Land();
    EXPECT_EQ(match.Count<EventOnCharacterFalling>(), 0);

    // These components come after the first jump, whose landing leaves no landed event: the total
    // below is 1 for both falls.
    const auto& agent = match.Frame().Add<NavPathfinder>(match.Character);
    match.Frame().Add<CheckIsGround>(match.Character);
    match.Position().Y = 8;
    match.StepUntil([&] { return agent.NeedsRepath; });
    EXPECT_EQ(match.Count<EventOnCharacterFalling>(), 1);
    EXPECT_EQ(match.Count<EventOnCharacterLanded>(), 1);
    // The request is withdrawn by the next tick and does not come back; a flag that stayed up
    // would end this wait early.
    EXPECT_FALSE(match.StepUntil([&] { return agent.NeedsRepath; }, 10));
}

TEST(CharacterEvents, EmotesAreTheSendersOwnAndStopWithTheMatch) {
    Playground match;
    match.Join(kSecondPlayer);
    // The command names the second player, yet the emoji has to appear on the character of the
    // sender.
    match.Command(kFirstPlayer, CommandShowEmoji{.PlayerRef = kSecondPlayer, .EmojiName = "Grin"});
    match.Command(kFirstPlayer, CommandStartAnimation{.AnimationName = "Wave"});
    match.Frame().Signal<ForceGameEndSignal>();
    match.Command(kFirstPlayer, CommandStartAnimation{.AnimationName = "Late"});

    EXPECT_THAT(match.Values(&EventOnCharacterShowEmoji::EntityRef), ElementsAre(match.Character));
    EXPECT_THAT(match.Values(&EventOnCharacterStartAnimation::AnimationName), ElementsAre("Wave"));
}

}  // namespace
}  // namespace zovu::simulation
