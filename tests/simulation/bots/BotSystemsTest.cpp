/*
 * Plays bots on a small arena map: four grid points hang in the air over a floor, two players
 * join, and the match must fill the remaining points itself. The fixture joins both players before
 * a test body runs, so tests start from two known handles and then either ready the players or
 * make them leave. The last test needs no running match, because its bot settings must already
 * fail while the map loads.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/modes/TeamComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

using testing::MatchesRegex;

// Repeat lays four points 2 apart, at x 0, 2, 4 and 6, all at height 3, and "@Point*" hands them
// all to the grid.
constexpr const char* kArena = R"({
  "Settings": {"Base": "MatchSettings", "GameMode": "FallingFloor", "WaitAllPlayersReady": true,
               "BotPrefab": "TileBot", "HfsmRoot": {}, "BotsSpawnData": {"MaxReplacedPlayers": 1}},
  "Nodes": [{"Box": [40, 1, 40], "Position": [0, -0.5, 0]},
            {"Name": "Point", "Position": [0, 3, 0], "Repeat": {"Count": 4, "Step": [2, 0, 0]}, "Components": {"GridSpawnPoint": {}}},
            {"Components": {"TeamSpawnGrid": {"IsAirDrop": true, "SpawnPoints": "@Point*"}}}]})";

class BotSystemsTest : public testing::Test {
protected:
    // Must stay the first member: the frame reference and both joins below are initialized from
    // it, in declaration order.
    TestMatch match_{kArena};
    SimFrame& frame_ = match_.Frame();
    const EntityHandle first_ = match_.Join(PlayerSlot(0));
    const EntityHandle second_ = match_.Join(PlayerSlot(1));
};

TEST_F(BotSystemsTest, BotsTakeTheFreeGridPointsAndDropWhenTheMatchRuns) {
    for (const PlayerSlot player : {PlayerSlot(0), PlayerSlot(1)})
        match_.Command(player, CommandPlayerIsReady{.PlayerRef = player});
    match_.Step(2 * kTicksPerSecond);
    // Four points less two players leaves two bots.
    EXPECT_EQ(GlobalsOf(frame_).BotsCount, 2);
    const EntityHandle bot = frame_.Get<GridSpawnPoint>(match_.Node("Point3")).PlayerOrBotRef;
    EXPECT_THAT(std::string(frame_.Get<NickNameHolder>(bot).NickName.View()), MatchesRegex("Player#[1-9][0-9]{3}"));
    // Point3 is the fourth copy, so x is 3 * 2 = 6. The height is still 3, so the bot has not
    // dropped yet.
    EXPECT_EQ(frame_.Get<EntityTransform>(bot).Position, (FixedVector3{6, 3, 0}));

    EXPECT_TRUE(match_.StepUntil([&] { return frame_.Get<CharacterMover>(bot).Grounded; }, 4 * kTicksPerSecond));
}

TEST_F(BotSystemsTest, LeaversAreReplacedOnlyUpToTheMapsLimit) {
    match_.Leave(PlayerSlot(0));
    match_.Leave(PlayerSlot(1));
    match_.Step(kTicksPerSecond);
    // MaxReplacedPlayers is 1: the first leaver's entity stays and becomes a bot, without its
    // player link, while the second one's entity is removed.
    EXPECT_TRUE(frame_.Has<BotStateMachineAgent>(first_) && frame_.Has<PathHolder>(first_));
    EXPECT_FALSE(frame_.Has<PlayerLink>(first_));
    EXPECT_FALSE(frame_.Exists(second_));
}

TEST(BotsSpawnData, BotsWithNowhereToStartAreRefusedWhenTheMapLoads) {
    for (const char* data : {R"({"minBotsCount": 1, "maxBotsCount": 2})",
                             R"({"maxBotsCount": 1, "maxSpawnPointToSpawnBot": -1, "SpawnPoints": [{}]})"}) {
        const std::string map = fmt::format(R"({{"Settings": {{"BotPrefab": "TileBot", "BotsSpawnData": {}}}}})", data);
        EXPECT_THROW(TestMatch{map}, ContentError) << data;
    }
}

}  // namespace
}  // namespace zovu::simulation
