#include "tests/client/views/karts/RaceTest.h"

namespace zovu::client {
namespace {

using KartScreens = RaceTest;

TEST_F(KartScreens, Race) {
    Play("KartRace");
    Screenshot("karts-grid");
    for (const auto& [name, z] : {std::pair{"bend", 58.0f}, {"cacti", 280}, {"jump", 470}}) {
        ASSERT_TRUE(DriveTo(z));
        Screenshot(QString("karts-") + name);
    }
}

}  // namespace
}  // namespace zovu::client
