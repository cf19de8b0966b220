#include "client/shell/widgets/ActivatorByParentScene.h"
#include "platform/engine/scene/World.h"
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

    static void WaitWithTheFirstReward() {
        engine::Preferences& saved = engine::App().Get<engine::Preferences>();
        saved.SetInt("IsFirstPlayerLogin", 0);
        saved.SetString("BattlePassProgress",
                        R"({"battlePassID":"season-1","currentXP":0,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    }
};

TEST_F(BattlePassAfterCalendarTest, OpensByItselfOnlyOnceTheCalendarHasClosed) {
    WaitWithTheFirstReward();
    Boot();
    Advance(3);
    ASSERT_TRUE(IsShown("dailyClaimButton"));
    EXPECT_FALSE(IsShown("passCurrentLevelXP")) << "not with the calendar";
    Tap("UIDailyModal/closeButton");
    Advance(2);
    EXPECT_TRUE(IsShown("passCurrentLevelXP"));
}

TEST_F(BattlePassAfterCalendarTest, AMatchStartedBeforeEitherOpenedLeavesBothToOpenOnTheReturn) {
    WaitWithTheFirstReward();
    Boot();
    Advance(0.2);
    // The menu steps aside for a match, as it does under an online one, and comes back when it ends.
    engine::SceneObject& menu = engine::FindComponent<ActivatorByParentScene>()->Object();
    menu.SetActive(false);
    Advance(5);
    menu.SetActive(true);
    Advance(3);
    ASSERT_TRUE(IsShown("dailyClaimButton"));
    EXPECT_FALSE(IsShown("passCurrentLevelXP")) << "not with the calendar";
    Tap("UIDailyModal/closeButton");
    Advance(2);
    EXPECT_TRUE(IsShown("passCurrentLevelXP"));
    // Once a run: another match and return open neither again.
    Tap("UIBattlePass/closeButton");
    Advance(1);
    menu.SetActive(false);
    Advance(1);
    menu.SetActive(true);
    Advance(3);
    EXPECT_FALSE(IsShown("dailyClaimButton"));
}

}  // namespace
}  // namespace zovu::client
