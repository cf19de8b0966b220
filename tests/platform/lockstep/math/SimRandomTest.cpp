/*
 * Checks the spread of random draws and when they advance the generator. Fixed seeds make the
 * outcome the same on each run.
 */
#include <map>

#include "platform/lockstep/math/SimRandom.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"

namespace zovu::lockstep {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(SimRandomTest, CoversExactlyItsRangeEvenly) {
    SimRandom random = SimRandom::FromSeed(1);
    std::map<int, int> excluding;
    std::map<int64_t, int> including;
    for (int i = 0; i < 3000; ++i) {
        ++excluding[random.Next(-1, 2)];
        ++including[random.NextInclusive(Fixed64::FromRaw(-1), Fixed64::FromRaw(1)).Raw];
    }
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    // The map is sorted and must hold exactly these keys, so a value outside the range fails too.
    // Of 3000 draws about 1000 fall to each.
    EXPECT_THAT(excluding, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
    EXPECT_THAT(including, ElementsAre(Pair(-1, aThird), Pair(0, aThird), Pair(1, aThird)));
}

TEST(SimRandomTest, DrawsNothingWhenThereIsNoChoice) {
    SimRandom random = SimRandom::FromSeed(2);
    EXPECT_EQ(random.NextInclusive(4, 4), 4);
    EXPECT_EQ(random.Next(4, 4), 4);
    // Equal state shows that neither call used up a draw.
    EXPECT_EQ(random, SimRandom::FromSeed(2));
    EXPECT_NE(random.NextBits(), SimRandom::FromSeed(3).NextBits());
}

}  // namespace
}  // namespace zovu::lockstep
