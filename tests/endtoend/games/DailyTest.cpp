#include <gmock/gmock.h>

#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

/// A player who opens the calendar from the menu's button.
class Collector : public GameProcess {
public:
    using GameProcess::GameProcess;

    void OpenCalendar() {
        AwaitShown("dailyButton");
        Tap("dailyButton");
        AwaitShown("dailyDay7");
    }

    void CloseCalendar() { Tap("UIDailyModal/closeButton"); }

    int Saved(const char* key) { return Ask("savedInt", {key}).toInt(); }
    QString SavedText(const char* key) { return Ask("savedText", {key}).toString(); }
};

TEST(DailyTest, TheCalendarOverSeveralDatesAndCollectAllBoughtInTheStore) {
    const relay::RelayProcess relay;
    Collector ada(relay, "Ada");
    ada.SavedData().SetString("LastClaimDate", "");  // never claimed
    ada.Start();
    ada.OpenCalendar();
    ada.Tap("dailyClaimButton");
    ada.Await("day 1's coins", [&] { return ada.Saved("Coins") == 100; });
    EXPECT_FALSE(ada.IsShown("dailyClaimButton"));
    EXPECT_FALSE(ada.IsShown("dailyBadge"));
    ada.CloseCalendar();

    // The next date on the device's clock: day 2.
    ada.Ask("moveClock", {24});
    ada.OpenCalendar();
    ada.Tap("dailyClaimButton");
    ada.Await("day 2's gems", [&] { return ada.Saved("Gems") == 10; });
    ada.Kill();
    // The taken days, the date and the gems reached the disk together.
    EXPECT_EQ(ada.SavedData().GetInt("Gems"), 10);
    EXPECT_TRUE(ada.SavedData().GetString("LastClaimDate").startsWith("2027-01-16T12:0"));
    EXPECT_THAT(ada.SavedData().GetString("ReceivedRewards").toStdString(), testing::HasSubstr(R"("gems":10)"));

    // Every run starts on the 15th again: the clock went back, so nothing is offered and nothing is lost.
    ada.Start();
    ada.OpenCalendar();
    EXPECT_FALSE(ada.IsShown("dailyClaimButton"));
    EXPECT_TRUE(ada.IsShown("dailyTaken2"));

    // The rest, bought in the store: days 3 to 7 at once, and granted once.
    ada.Tap("dailyCollectAllButton");
    ada.Tap("DevicePrompt/choice0");
    ada.AwaitShown("dailyAllOkButton");
    EXPECT_EQ(ada.Saved("Coins"), 100 + 250);
    EXPECT_EQ(ada.Saved("Gems"), 10 + 25);
    EXPECT_TRUE(ada.SavedText("PurchasedItems").contains("Hair_Mohawk_001"));
    ada.Tap("dailyAllOkButton");
    ada.Quit();
    ada.Start();
    ada.OpenCalendar();
    EXPECT_EQ(ada.Saved("Coins"), 350);
    EXPECT_EQ(ada.Saved("Gems"), 35);
    ada.Quit();
}

}  // namespace
}  // namespace zovu::client
