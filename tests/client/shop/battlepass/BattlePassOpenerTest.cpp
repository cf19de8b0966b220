#include "tests/client/shell/promo/FirstLoginTest.h"

namespace zovu::client {
namespace {

/// A new player, whose pass has its first free reward waiting from the start.
using BattlePassOpenerTest = FirstLoginTest;

TEST_F(BattlePassOpenerTest, OpensByItselfOnlyOnceTheFirstRunsPromoAndGiftHaveGone) {
    BootFirstTime();
    Advance(5.2);
    EXPECT_FALSE(IsShown("passCurrentLevelXP")) << "not over the promo";
    Tap("skipButton");
    Advance(2);
    ASSERT_TRUE(IsShown("applyButton"));
    EXPECT_FALSE(IsShown("passCurrentLevelXP")) << "not with the gift";
    Tap("applyButton");
    Advance(1.5);
    EXPECT_TRUE(IsShown("passCurrentLevelXP"));
}

}  // namespace
}  // namespace zovu::client
