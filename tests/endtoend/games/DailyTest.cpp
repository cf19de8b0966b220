#include <gmock/gmock.h>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxProcess.h"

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

    /// Until it has gone: while it closes, it would still seem open to the next look.
    void CloseCalendar() {
        Tap("UIDailyModal/closeButton");
        Await("the calendar to close", [&] { return !IsShown("dailyDay7"); });
    }

    /// Taps the item again while the window pops in and the tap misses, until what it does has happened.
    void TapUntil(const QString& item, const QString& what, const std::function<bool()>& done) {
        Await(what, [&] {
            if (done()) return true;
            Ask("tap", {item});
            return done();
        });
    }

    /// Claims today's gift until what it gives has come; should the calendar have gone meanwhile (another window that
    /// opens by itself may take a tap meant for it), it is opened again.
    void ClaimUntil(const QString& what, const std::function<bool()>& done) {
        Await(what, [&] {
            if (done()) return true;
            Ask("tap", {IsShown("dailyDay7") ? "dailyClaimButton" : "dailyButton"});
            return done();
        });
    }

    /// Presses the extra claim until its ad shows, since an ad takes a moment to be ready.
    void OpenExtraAd() {
        Await("the extra claim's ad", [&] {
            Ask("tap", {"dailyExtraButton"});
            return IsShown("AdOverlay");
        });
    }

    /// The ad to its end, and then closed.
    void WatchAd() {
        Await("the ad's end", [&] { return TextOf("AdOverlay/closeButton") == "Collect"; });
        Tap("AdOverlay/closeButton");
    }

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

TEST(DailyTest, TheExtraClaimTakesOnlyAFinishedAdOrNoneWithNoAdsAndCollectAllCancelledGrantsNothing) {
    const relay::RelayProcess relay;
    Collector ada(relay, "Ada");
    ada.SavedData().SetString("LastClaimDate", "");
    ada.Start();
    ada.OpenCalendar();

    // Skipped: nothing is taken and both buttons stay.
    ada.OpenExtraAd();
    ada.Tap("AdOverlay/closeButton");
    ada.Await("the ad to close", [&] { return !ada.IsShown("AdOverlay"); });
    EXPECT_TRUE(ada.IsShown("dailyClaimButton"));
    EXPECT_TRUE(ada.IsShown("dailyExtraButton"));
    EXPECT_EQ(ada.Saved("Coins"), 0);

    // Finished: day 1's coins, doubled, once.
    ada.OpenExtraAd();
    ada.WatchAd();
    ada.Await("day 1's coins doubled", [&] { return ada.Saved("Coins") == 200; });
    EXPECT_FALSE(ada.IsShown("dailyClaimButton"));
    EXPECT_FALSE(ada.IsShown("dailyExtraButton"));
    EXPECT_THAT(ada.SavedText("ReceivedRewards").toStdString(), testing::HasSubstr(R"("isDoubleReward":true)"));

    // Collect-all, cancelled in the store: nothing is granted.
    ada.Tap("dailyCollectAllButton");
    ada.Tap("DevicePrompt/closeButton");
    ada.Await("the store's sheet to close", [&] { return !ada.IsShown("DevicePrompt"); });
    EXPECT_FALSE(ada.IsShown("dailyAllOkButton"));
    EXPECT_EQ(ada.Saved("Coins"), 200);
    EXPECT_EQ(ada.Saved("Gems"), 0);
    EXPECT_FALSE(ada.IsShown("dailyTaken2"));
    QStringList cancelled = ada.Ask("errors").toStringList();
    cancelled.removeIf([](const QString& line) { return line.startsWith("[ServerTimeManager]"); });
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(cancelled[0].contains("UserCancelled"));
    ada.Quit();

    // With no-ads bought, the extra claim needs no ad: day 2's gems, doubled.
    ada.SavedData().SetInt("IS_PURCHASE", 1);
    ada.Start();
    ada.Ask("moveClock", {24});
    ada.OpenCalendar();
    ada.TapUntil("dailyExtraButton", "day 2's gems doubled", [&] { return ada.Saved("Gems") == 20; });
    EXPECT_FALSE(ada.IsShown("AdOverlay"));
    EXPECT_FALSE(ada.IsShown("dailyClaimButton"));
    EXPECT_EQ(ada.Saved("Coins"), 200);
    ada.Quit();
}

TEST(DailyTest, ASecondDeviceOfTheAccountFindsTheTakenDaysInTheSavedGame) {
    const relay::RelayProcess relay;
    SandboxProcess sandbox;
    Collector phone(relay, "Phone", &sandbox);
    Collector tablet(relay, "Tablet", &sandbox);
    for (Collector* device : {&phone, &tablet}) {
        engine::Preferences memory = device->DeviceMemory();
        memory.SetString("Account", "alex");
        memory.SetString(services::LocalSignIn::CredentialKey("alex"), sandbox.CredentialOf("alex"));
    }
    const auto startSynced = [](Collector& device) {
        device.Start();
        device.Await("the cloud", [&] { return device.Ask("isCloudSynced").toBool(); });
    };

    // Yesterday's gift was taken on the phone, so today's is day 2.
    phone.SavedData().SetString("LastClaimDate", "2027-01-14T10:00:00");
    phone.SavedData().SetString("ReceivedRewards", R"({"unlockedRewards":[{"skinName":"","coins":100,"gems":0,)"
                                                   R"("emojiName":"","animationName":"","isDoubleReward":false,)"
                                                   R"("status":2,"isAdditionalCoin":false,"isAdditionalGem":false}]})");
    startSynced(phone);
    phone.OpenCalendar();
    phone.TapUntil("dailyClaimButton", "day 2's gems", [&] { return phone.Saved("Gems") == 10; });
    phone.Await("the upload", [&] { return phone.Ask("isCloudSynced").toBool(); });
    phone.Quit();

    // On the tablet, the same date: both days taken, nothing more offered, and nothing granted again.
    startSynced(tablet);
    tablet.OpenCalendar();
    tablet.AwaitShown("dailyTaken2");
    EXPECT_TRUE(tablet.IsShown("dailyTaken1"));
    EXPECT_FALSE(tablet.IsShown("dailyClaimButton"));
    EXPECT_EQ(tablet.Saved("Gems"), 10);
    // The next date: day 3's emoji, then back on the phone, which has it too and offers nothing more that date.
    tablet.CloseCalendar();
    tablet.Ask("moveClock", {24});
    tablet.OpenCalendar();
    tablet.ClaimUntil("day 3's emoji", [&] { return tablet.SavedText("PurchasedEmojies").contains("Starstruck"); });
    tablet.Await("the upload", [&] { return tablet.Ask("isCloudSynced").toBool(); });
    tablet.Quit();

    startSynced(phone);
    phone.Ask("moveClock", {24});
    phone.OpenCalendar();
    phone.AwaitShown("dailyTaken3");
    EXPECT_FALSE(phone.IsShown("dailyClaimButton"));
    EXPECT_TRUE(phone.SavedText("PurchasedEmojies").contains("Starstruck"));
    EXPECT_EQ(phone.Saved("Gems"), 10);
    phone.Quit();
}

TEST(DailyTest, RecordsDamagedByHandAreLoggedAndGrantOrChargeNothingTwice) {
    const relay::RelayProcess relay;
    Collector ada(relay, "Ada");
    {
        engine::Preferences saved = ada.SavedData();
        saved.SetInt("Coins", 500);
        saved.SetString("LastClaimDate", "15.01.2027 9:00");  // a device's own form
        saved.SetString("ReceivedRewards", R"({"unlockedRewards":[{"coins":)");
        saved.SetString("PendingRoulettes", "[not a record");
        saved.SetString("Shop_MultipleItems", R"({"Items":[{"Name":)");
        saved.SetString("BattlePassProgress", "season one");
    }
    ada.Start();
    ada.AwaitShown("shopButton");
    QStringList errors;
    const auto awaitErrorsOf = [&](const std::vector<const char*>& keys) {
        ada.Await("an error for each record", [&] {
            errors += ada.Ask("errors").toStringList();
            return std::ranges::all_of(keys, [&](const char* key) { return errors.join('\n').contains(key); });
        });
    };
    awaitErrorsOf({"LastClaimDate", "ReceivedRewards", "PendingRoulettes", "[BattlePassProvider]"});
    // The season starts again from what cannot be read, so the pass opens by itself with its first rewards.
    ada.Tap("UIBattlePass/closeButton");
    // The date counts as today: nothing is offered on it, and no wheel turns for what cannot be read.
    ada.OpenCalendar();
    EXPECT_FALSE(ada.IsShown("dailyClaimButton"));
    EXPECT_FALSE(ada.IsShown("rouletteStrip"));
    EXPECT_EQ(ada.Saved("Coins"), 500);
    EXPECT_EQ(ada.SavedText("LastClaimDate.unreadable"), "15.01.2027 9:00");
    ada.CloseCalendar();
    // The limits are read once the shop shows its cards: the coin chest is on sale at its first price.
    ada.Tap("shopButton");
    awaitErrorsOf({"Shop_MultipleItems"});
    ada.Await("the coin chest's first price", [&] { return ada.TextOf("buy-chest_coins").contains("300"); });
    EXPECT_EQ(ada.Saved("Coins"), 500);
    ada.Tap("UIShop/closeButton");
    ada.Quit();

    // The next start reads what this one wrote; the next date offers day 1 once. The pass's record stays as it was
    // until the pass next changes, so it alone is logged again.
    ada.Start();
    ada.Tap("UIBattlePass/closeButton");
    ada.Ask("moveClock", {24});
    ada.OpenCalendar();
    ada.TapUntil("dailyClaimButton", "day 1's coins", [&] { return ada.Saved("Coins") == 600; });
    EXPECT_EQ(ada.SavedText("ReceivedRewards.unreadable"), R"({"unlockedRewards":[{"coins":)");
    for (const QString& error : ada.Ask("errors").toStringList()) {
        if (!error.startsWith("[ServerTimeManager]"))
            EXPECT_THAT(error.toStdString(), testing::HasSubstr("[BattlePassProvider]"));
    }
    ada.Quit();
}

}  // namespace
}  // namespace zovu::client
