/*
 * Checks where a new character is placed, what is announced about it, and when it is removed. Join
 * brings in a player together with a character, while Connect brings in the player alone, so that
 * a test can send the spawn command itself. The start comes from a course's spawn point, from a
 * saved run or from a grid, and is also stored as the respawn position.
 */
#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/modes/TeamComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::ElementsAre;

TEST(PlayerSpawn, CoursePlayersStartInARowAndAreAnnouncedOnce) {
    Playground match(R"({"Position": [10, 0, 5], "Rotation": [0, 90, 0], "Components": {"SpawnPoint": {}}})");
    // Drops the events of the first player's own spawn, which would spoil the counts below.
    match.ClearEvents();
    const EntityHandle fourth = match.Join(PlayerSlot(3), {.PlayerName = "Dora"});

    const auto& respawn = match.Frame().Get<RespawnPosition>(fourth);
    // Each slot stands one unit further along the world's X: slot 3 is at 10 + 3. The empty slots
    // in between still take up their places, and the row does not turn with the spawn point.
    EXPECT_EQ(respawn.position, (FixedVector3{13, 0, 5}));
    EXPECT_EQ(match.Frame().Get<EntityTransform>(fourth).Rotation, FixedQuaternion::Euler(0, 90, 0));
    EXPECT_EQ(match.Frame().Get<NickNameHolder>(fourth).NickName.View(), "Dora");
    EXPECT_EQ(match.Count<EventLocalPlayerDataSet>(), 1);
    EXPECT_THAT(match.Values(&EventPlayerCharacterCreated::EntityRef), ElementsAre(fourth));
    EXPECT_EQ(match.Count<EventRespawnPositionChanged>(), 0);
}

TEST(PlayerSpawn, NobodyGetsASecondCharacterOrMakesOneForAnother) {
    Playground match;
    match.Connect(kSecondPlayer);
    match.Command(kFirstPlayer, CommandSpawnPlayerCharacter{.PlayerRef = kFirstPlayer});
    match.Command(kFirstPlayer, CommandSpawnPlayerCharacterAtPoint{.PlayerRef = kFirstPlayer});
    match.Command(kSecondPlayer, CommandSpawnPlayerCharacter{.PlayerRef = PlayerSlot(2)});
    match.Command(kFirstPlayer, CommandSpawnPlayerCharacterAtPoint{.PlayerRef = kSecondPlayer});

    // The one creation left is from setting up the Playground; all four commands were refused.
    EXPECT_THAT(match.Values(&EventPlayerCharacterCreated::EntityRef), ElementsAre(match.Character));
}

TEST(PlayerSpawn, ASavedRunResumesAtItsPointWithItsCheckpoints) {
    Playground match;
    match.Connect(kSecondPlayer);
    const FixedVector3 first{0, 0, 10};
    const FixedVector3 second{0, 0, 20};
    match.Command(kSecondPlayer,
                  CommandSpawnPlayerCharacterAtPoint{
                      .PlayerRef = kSecondPlayer, .SpawnPosition = second, .VisitedPoints = {first, second, first}});

    SimFrame& frame = match.Frame();
    const EntityHandle character = CharacterOf(frame, kSecondPlayer);
    EXPECT_EQ(frame.Get<EntityTransform>(character).Position.Z, 20);
    EXPECT_EQ(frame.Get<RespawnPosition>(character).position, second);
    // The first point was sent twice but is kept once, and the order of first appearance stays.
    EXPECT_TRUE(std::ranges::equal(frame.Resolve(frame.Get<VisitedRespawnPointsStorage>(character).visitedRespawns),
                                   std::array{first, second}));
}

TEST(PlayerSpawn, AGridHandsOutEachPointOnceAndThenTheOrigin) {
    Playground match(R"({"Name": "High", "Position": [5, 6, 0], "Components": {"GridSpawnPoint": {}}},
                        {"Components": {"TeamSpawnGrid": {"IsAirDrop": true, "SpawnPoints": ["@High"]}}})",
                     R"("GameMode": "FallingFloor")");
    // The grid has a single point and the first player holds it, so this player starts at the
    // origin and gets no air drop.
    const EntityHandle latecomer = match.Join(kSecondPlayer);

    EXPECT_EQ(match.Frame().Get<GridSpawnPoint>(match.Node("High")).PlayerOrBotRef, match.Character);
    EXPECT_EQ(match.Position().X, 5);
    EXPECT_THAT(match.Values(&EventAirDropToggle::Entity), ElementsAre(match.Character));
    EXPECT_EQ(match.Frame().Get<RespawnPosition>(latecomer).position, FixedVector3{});
}

TEST(DisconnectSystem, ACharacterGoesOnTheFifteenthTickInARowWithoutItsPlayer) {
    Playground match;
    match.Leave(kFirstPlayer);
    match.Step(13);
    // Coming back has to restart the count of absent ticks. If it went on from before, the
    // character would be gone long before the 14 steps below.
    match.Connect(kFirstPlayer);
    match.Leave(kFirstPlayer);
    EXPECT_EQ(match.StepUntil([&] { return !match.Frame().Exists(match.Character); }), 14);
}

}  // namespace
}  // namespace zovu::simulation
