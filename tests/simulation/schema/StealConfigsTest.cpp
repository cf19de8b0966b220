/*
 * Pins down the arithmetic of the steal configs: sums over the rebirth levels, the capped luck
 * multiplier and the weighted draw from a lucky block. The configs are filled in by hand, so the
 * expected numbers don't move when the game's assets are tuned.
 */
#include <gmock/gmock.h>

#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

TEST(StealConfigsTest, TheLadderAddsUpAndEndsAbruptly) {
    StealRebirthConfig ladder;
    ladder.RebirthLevels = {{.currencyMultiplier = 1, .unlockedButtons = 200, .blockTimer = 60},
                            {.currencyMultiplier = 0.5_fx, .unlockedButtons = 60, .blockTimer = 10}};
    const auto at = [&ladder](uint8_t level) {
        return std::tuple(ladder.GetCurrencyMultiplier(level), ladder.GetUnlockedButtons(level),
                          ladder.GetBlockTimer(level), ladder.GetNextLevelRebirthData(level));
    };
    EXPECT_THAT(at(0), testing::FieldsAre(1, 200, 60, &ladder.RebirthLevels[1]));
    // Each level adds to those below it: 1 + 0.5 = 1.5 and 60 + 10 = 70. The buttons wrap like a
    // byte, so 200 + 60 = 260 becomes 4.
    EXPECT_THAT(at(1), testing::FieldsAre(1.5_fx, 4, 70, nullptr));
    // A level past the end doesn't keep the last sums but falls back to 1, 0 and 0.
    EXPECT_THAT(at(2), testing::FieldsAre(1, 0, 0, nullptr));
    EXPECT_THAT(at(255), testing::FieldsAre(1, 0, 0, nullptr));
}

TEST(StealConfigsTest, LuckDoublesUpToItsCap) {
    // Level 3 would double to 8 but stops at the cap of 4. Level 900 has to reach the cap without
    // overflowing on the way, and a cap of 0 wins even over the usual minimum of 1.
    for (const auto& [cap, level, multiplier] :
         {std::array{4, -3, 1}, {4, 1, 2}, {4, 3, 4}, {255, 5, 32}, {255, 900, 255}, {0, 0, 0}}) {
        StealServerConfig config;
        config.MaxMultiplier = static_cast<uint8_t>(cap);
        EXPECT_EQ(config.GetLuckMultiplier(level), multiplier) << cap << ", " << level;
    }
}

TEST(StealConfigsTest, ALuckyBlockDrawGivesATieToTheEarlierContent) {
    // The total is the smallest number there is, so every draw is 0.
    const StealLuckyBlockData block{.LuckyBlockItems = {{"First", 0}, {"Second", Fixed64::FromRaw(1)}}};
    SimRandom random;
    // First wins with a weight of 0, because a draw equal to the running sum already counts as a
    // hit.
    EXPECT_EQ(block.GetRandomLuckyBlockItem(random)->Id, "First");
    EXPECT_EQ(StealLuckyBlockData().GetRandomLuckyBlockItem(random), nullptr);
}

}  // namespace
}  // namespace zovu::simulation
