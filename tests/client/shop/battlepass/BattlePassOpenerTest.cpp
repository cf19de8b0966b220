#include "platform/engine/storage/Preferences.h"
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
    // The reward feature's sign-in offer comes with the first run too, and the pass waits for it as well.
    EXPECT_FALSE(IsShown("passCurrentLevelXP"));
    Tap("AuthGoogleWindowView/closeButton");
    Advance(1.5);
    EXPECT_TRUE(IsShown("passCurrentLevelXP"));
}

}  // namespace
}  // namespace zovu::client

namespace zovu::client {
namespace {

/// A returning player with today's gift and the pass's first reward both waiting.
class BattlePassAfterCalendarTest : public GameTest {
protected:
    BattlePassAfterCalendarTest() { tookTodaysGift_ = false; }
};

TEST_F(BattlePassAfterCalendarTest, OpensByItselfOnlyOnceTheCalendarHasClosed) {
    engine::Preferences& saved = engine::App().Get<engine::Preferences>();
    saved.SetInt("IsFirstPlayerLogin", 0);
    saved.SetString("BattlePassProgress",
                    R"({"battlePassID":"season-1","currentXP":0,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    Boot();
    Advance(3);
    ASSERT_TRUE(IsShown("dailyClaimButton"));
    EXPECT_FALSE(IsShown("passCurrentLevelXP")) << "not with the calendar";
    Tap("UIDailyModal/closeButton");
    Advance(2);
    EXPECT_TRUE(IsShown("passCurrentLevelXP"));
}

}  // namespace
}  // namespace zovu::client
