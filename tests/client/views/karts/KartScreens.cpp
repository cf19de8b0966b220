/*
 * Drives one race from the grid to the win and takes pictures at chosen distances.
 */
#include "tests/client/views/karts/RaceTest.h"

namespace zovu::client {
namespace {

using KartScreens = RaceTest;

TEST_F(KartScreens, Race) {
    Play("KartRace");
    Screenshot("karts-grid");
    // The distances must rise, because DriveTo only waits for z to exceed its target and a smaller
    // one would already be met.
    for (const auto& [name, z] : {std::pair{"bend", 58.0f}, {"checkpoint", 145}, {"cacti", 275}}) {
        ASSERT_TRUE(DriveTo(z));
        Screenshot(QString("karts-") + name);
    }

    // Skips the long stretch after the cacti; z 1046 is still short of the 1088 awaited next.
    Teleport(kBeforeTheLastJump, 0);
    ASSERT_TRUE(DriveTo(1088));
    Screenshot("karts-jump");
    ASSERT_TRUE(DriveUntil([this] { return IsShown("GameResultScreen/title"); }));
    Screenshot("karts-win");
}

}  // namespace
}  // namespace zovu::client
