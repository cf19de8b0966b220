/*
 * Boots the game on a prepared daily bonus state, claims a gift, closes and reopens the calendar
 * and taps collect all, with a screenshot at each stage.
 */
#include "client/shell/save/PrefsManager.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {
namespace {

using namespace engine;

class DailyScreens : public GameTest {
protected:
    DailyScreens() { tookTodaysGift_ = false; }
};

TEST_F(DailyScreens, CalendarWaitingTakenAndCollectAll) {
    services::FakeStore::Instance().Price = 2.99;
    PrefsManager::SetString("ReceivedRewards",
                            R"({"unlockedRewards":[{"coins":100,"status":2},{"gems":10,"status":2}]})");
    // A claim dated one day back leaves today's gift still to be taken, which the tap on
    // dailyClaimButton needs. The preferences are written before Boot so that the game starts from
    // them.
    PrefsManager::SetString("LastClaimDate", DailyBonusManager::LocalNow().addDays(-1).toString("yyyy-MM-ddTHH:mm:ss"));
    PrefsManager::SaveLocally();
    App().Get<Preferences>().SetInt("IsFirstPlayerLogin", 0);
    Boot();
    Advance(1.5);
    Screenshot("calendar-today");
    Tap("dailyClaimButton");
    Advance(0.6);
    Screenshot("calendar-taken");
    Tap("UIDailyModal/closeButton");
    Advance(0.5);
    Screenshot("menu-badges");
    Tap("dailyButton");
    Advance(0.5);
    Tap("dailyCollectAllButton");
    Advance(0.8);
    Screenshot("calendar-collect-all");
}

}  // namespace
}  // namespace zovu::client
