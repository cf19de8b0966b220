/*
 * Plays the ring mode on a small flat arena and checks who may walk, where the ring goes, how
 * points build up and who wins. The fixture joins two players, and Start reports both ready and
 * runs the match until it is under way. Tests then place characters by writing their positions and
 * follow the ring through its component and the holder's list of active rings. The final ranking
 * is tested apart from play, by setting points directly and forcing the end.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "simulation/schema/modes/ModeEvents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr PlayerSlot kAnn(0);
constexpr PlayerSlot kBob(1);

/// One ring and two positions on flat ground, and no bots.
class KingOfTheHill : public testing::Test {
protected:
    void Start() {
        for (const PlayerSlot player : {kAnn, kBob}) match_.Command(player, CommandPlayerIsReady{.PlayerRef = player});
        match_.StepUntil([&] { return match_.State() == GameState::Running; });
    }
    // Returns a reference into the frame, so a test can also move the entity by assigning to it.
    FixedVector3& PositionOf(EntityHandle entity) { return frame_.Get<EntityTransform>(entity).Position; }
    EntityHandle Ring() { return frame_.First<KingRing>(); }
    // Tries ten ticks of forward input and reports whether Z grew. The call moves the character
    // and the match on, so it is more than a query.
    bool CanWalk(PlayerSlot player) {
        const FixedVector3 start = PositionOf(CharacterOf(frame_, player));
        match_.Hands(player).Move(FixedVector3::Forward());
        match_.Step(10);
        return PositionOf(CharacterOf(frame_, player)).Z > start.Z;
    }

    // The ring stays 5 seconds in one place, while a place it has left is blocked for 7. With only
    // two places, this forces a gap in which neither can be used.
    TestMatch match_{R"({
        "Settings": {"Base": "ArenaSettings", "GameMode": "KingOfTheHill", "CharacterPrototype": "Contender"},
        "Nodes": [
            {"Box": [60, 2, 60], "Position": [0, -1, 0]},
            {"At": [[-15, 5, 0], [15, 5, 0]], "Components": {"KingRingPosition": {}}},
            {"Components": {"KingOfTheHillConfigHolder": {"Config": {
                "RingsCount": 1, "PointsToWinn": 3, "RingExistTime": 5, "BlockPositionTime": 7, "GroundLayers": ["Default"],
                "RingPrefab": {"Components": {"KingRing": {}, "ShapeCollider": {"Sphere": 2, "IsTrigger": true, "Layer": "Trigger"}}}}}}}
        ]})"};
    // The declaration order matters: the frame belongs to the match, and both joins need the match
    // to exist.
    SimFrame& frame_ = match_.Frame();
    EntityHandle ann_ = match_.Join(kAnn);
    EntityHandle bob_ = match_.Join(kBob);
};

TEST_F(KingOfTheHill, CharactersAreHeldUntilTheStartAndALateJoinerIsNot) {
    EXPECT_TRUE(frame_.Has<IsBlockMoving>(ann_));
    Start();
    EXPECT_TRUE(CanWalk(kAnn));
    match_.Join(PlayerSlot(2));
    EXPECT_TRUE(CanWalk(PlayerSlot(2)));
}

TEST_F(KingOfTheHill, ARingMovesOnAndGoesOutWhileEveryOtherPositionIsBlocked) {
    Start();
    const FixedVector3 first = PositionOf(Ring());
    // The position hangs at height 5, but the ring is set down on the ground, whose top is at 0.
    EXPECT_LT(Abs(first.Y), 0.01_fx);
    const auto isActive = [&] { return frame_.Get<ShapeCollider>(Ring()).Enabled; };
    const auto activeRings = frame_.Resolve(frame_.FindSingleton<KingRingsHolder>()->ActiveKingRings);

    // The two positions mirror each other at X -15 and 15, so the other one is simply the negated
    // X.
    EXPECT_NEAR(*match_.StepUntil([&] { return PositionOf(Ring()).X == -first.X; }), 5 * kTicksPerSecond, 2);
    EXPECT_EQ(activeRings.Count(), 1);
    EXPECT_NEAR(*match_.StepUntil([&] { return !isActive(); }), 5 * kTicksPerSecond, 2);
    EXPECT_EQ(activeRings.Count(), 0);
    EXPECT_FALSE(match_.Events<EventToggleKingRingActivity>().back().isActive);
    // The first place was left at 5 seconds and is blocked until 12. The ring goes out at 10, when
    // its second place ends too, and so returns to the first one 2 seconds later.
    EXPECT_NEAR(*match_.StepUntil(isActive), 2 * kTicksPerSecond, 2);
    EXPECT_EQ(PositionOf(Ring()), first);
    EXPECT_EQ(activeRings.Count(), 1);
}

TEST_F(KingOfTheHill, OnlyUnbrokenTimeInARingScoresAndTheWinningPointEndsTheMatch) {
    Start();
    PositionOf(bob_) = PositionOf(Ring());
    match_.Step(kTicksPerSecond - 10);
    // Bob leaves ten ticks short of a full second. If that time were kept, his first point would
    // come ten ticks after his return and the match would end almost a second sooner than the 3
    // seconds expected below.
    PositionOf(bob_) = {};
    match_.Step(5);
    PositionOf(bob_) = PositionOf(Ring());

    EXPECT_NEAR(*match_.StepUntil([&] { return match_.State() == GameState::Ended; }), 3 * kTicksPerSecond, 2);
    // Two more seconds after the end show that no further point or second win is recorded.
    match_.Step(2 * kTicksPerSecond);
    EXPECT_THAT(match_.Values(&EventKingOfTheHillPointsChanged::Points), ElementsAre(1, 2, 3));
    EXPECT_THAT(match_.Values(&EventOnGameWin::Player), ElementsAre(kBob));
    EXPECT_THAT(match_.Values(&EventOnGameLoose::Player), ElementsAre(kAnn));
}

// One final score and its expected outcome. Bot holds the points of an entity without a player,
// which can lead but gets no win or loss event.
struct Standing {
    const char* Name;
    uint32_t Ann, Bob, Bot;
    std::vector<PlayerSlot> Winners, Losers;
};

class KingOfTheHillResult : public KingOfTheHill, public testing::WithParamInterface<Standing> {};

// Points are written directly and the end is forced, so the ranking is tested without any time
// spent in a ring.
TEST_P(KingOfTheHillResult, GoesToTheFirstWithTheMostPoints) {
    frame_.Get<KingRingReceiver>(ann_).Points = GetParam().Ann;
    frame_.Get<KingRingReceiver>(bob_).Points = GetParam().Bob;
    frame_.Add(frame_.Create(), KingRingReceiver{.Points = GetParam().Bot});
    frame_.Signal<ForceGameEndSignal>();
    EXPECT_THAT(match_.Values(&EventOnGameWin::Player), UnorderedElementsAreArray(GetParam().Winners));
    EXPECT_THAT(match_.Values(&EventOnGameLoose::Player), UnorderedElementsAreArray(GetParam().Losers));
}

// At 2 to 2 the win goes to Ann, who comes first, and with no points at all nobody wins. A bot
// leading with 2 against Ann's 1 takes the win from the players, so both lose. GoogleTest uses the
// name of each row as a test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(AtTheEnd, KingOfTheHillResult,
                         testing::Values(Standing{"Overtaken", 1, 2, 1, {kBob}, {kAnn}},
                                         Standing{"Level", 2, 2, 0, {kAnn}, {kBob}},
                                         Standing{"NoPoints", 0, 0, 0, {}, {kAnn, kBob}},
                                         Standing{"BotLeads", 1, 0, 2, {}, {kAnn, kBob}}),
                         [](const auto& standing) { return standing.param.Name; });

}  // namespace
}  // namespace zovu::simulation
