/*
 * Plays the daily gift calendar in the running game against a fake ad network, store and
 * analytics, and ends with checks of the shipped calendar and season data. The game tests boot a
 * returning player, move the device's clock, tap the calendar's buttons and compare balances,
 * owned items, saved preferences and reported events. NextDate reboots after moving the clock, so
 * a new date is met by a freshly started game that has to read its state back from the save. The
 * data tests call no Boot and work on the loaded databases alone.
 */
#include "client/ads/Ads.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassDatabase.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "client/shop/daily/UIDailyModal.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/text/Localization.h"
#include "tests/client/support/ClientTest.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {
namespace {

using namespace engine;
using daily::DailyBonusProvider;
using services::FakeAdNetwork;
using services::FakeAnalytics;
using services::FakeStore;
using testing::HasSubstr;

class DailyBonusTest : public GameTest {
protected:
    // Leaves today's gift waiting; it is set in the constructor so that it holds before a test
    // calls Boot.
    DailyBonusTest() { tookTodaysGift_ = false; }

    // Reads the file anew at each call, so a value that was changed only in memory does not show
    // up here.
    static Preferences Disk() { return Preferences(App().DataPath("preferences.json")); }
    static int Coins() { return CurrencyManager::Instance().LoadCoins(); }
    static int Gems() { return CurrencyManager::Instance().LoadGems(); }
    // The saved list grows by one for a taken day and is begun again with the calendar, so the
    // count falls back to 1 after a restart at day 1.
    static int TakenDays() {
        return static_cast<int>(DailyBonusProvider::GetReceivedRewardData().unlockedRewards.size());
    }

    /// Moves the device's clock on by whole days and starts the game again.
    void NextDate(int days = 1) {
        // Moving on from the device's present time keeps the time of day, so the calendar sees a
        // later date and not merely a later hour.
        Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::hours(24 * days));
        Reboot();
        Advance(1.5);
    }

    /// A player who has played on this device before, since the calendar never opens by itself on the first run.
    void BootReturning() {
        App().Get<Preferences>().SetInt("IsFirstPlayerLogin", 0);
        Boot();
        Advance(1.5);
    }

    // The button's name chooses the plain gift or the one with the extra. With an ad in between,
    // the gift comes only after the test tells the ad network to finish.
    void Claim(const char* button = "dailyClaimButton") {
        Tap(button);
        Advance(0.3);
    }
};

TEST_F(DailyBonusTest, OneGiftADateInDayOrderWithTheExtraForAnAdAndAStartAgainAfterAMissedDate) {
    BootReturning();
    ASSERT_TRUE(IsShown("dailyClaimButton"));  // it opened by itself
    EXPECT_TRUE(IsShown("dailyBadge"));
    auto& calendar = *FindComponent<UIDailyModal>(Inactive::Include);
    Claim();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(calendar.FlyOutCount(), 1);  // the coins fly once, right after the claim
    EXPECT_FALSE(IsShown("dailyClaimButton"));
    EXPECT_FALSE(IsShown("dailyExtraButton"));
    EXPECT_TRUE(IsShown("dailyTaken1"));
    EXPECT_FALSE(IsShown("dailyBadge"));
    // Taken day, date and coins reached the disk together.
    EXPECT_EQ(Disk().GetInt("Coins"), 100);
    EXPECT_THAT(Disk().GetString("ReceivedRewards").toStdString(), HasSubstr(R"("coins":100)"));
    EXPECT_EQ(Disk().GetString("LastClaimDate"), DailyBonusManager::LocalNow().toString("yyyy-MM-ddTHH:mm:ss"));
    // The whole text is compared, so the order of the parameters counts as well as their values.
    EXPECT_THAT(FakeAnalytics::Instance().Parameters.at("daily_reward"),
                testing::StrEq(R"({"day":1,"is_extra":false,"reward_type":"coins","amount":100})"));

    Tap("UIDailyModal/closeButton");
    Tap("dailyButton");
    Advance(0.3);
    // Opening the window again must not replay the coins of a gift that was taken before.
    EXPECT_EQ(calendar.FlyOutCount(), 1);
    // The same date again: nothing opens, nothing is offered.
    Reboot();
    Advance(1.5);
    EXPECT_FALSE(IsShown("dailyClaimButton"));
    ASSERT_NE(DailyBonusManager::Instance(), nullptr);
    // Asked directly, past the hidden buttons: the manager itself has to refuse a second gift on
    // the same date.
    EXPECT_FALSE(DailyBonusManager::Instance()->CollectReward(false));
    EXPECT_EQ(Coins(), 100);

    // Day 2, gems 10, doubled for a finished ad; a skipped one takes nothing.
    NextDate();
    auto& ads = FakeAdNetwork::Instance();
    Claim("dailyExtraButton");
    ads.Skip();
    Step(3);
    EXPECT_EQ(Gems(), 0);
    ASSERT_TRUE(IsShown("dailyExtraButton"));
    Claim("dailyExtraButton");
    ads.Finish();
    Advance(0.3);
    EXPECT_EQ(Gems(), 20);
    EXPECT_FALSE(IsShown("dailyExtraButton"));
    EXPECT_THAT(FakeAnalytics::Instance().Parameters.at("daily_reward"),
                testing::StrEq(R"({"day":2,"is_extra":true,"reward_type":"gems","amount":20})"));

    // Day 3, an emoji with its alternative, at once with no-ads.
    NextDate();
    Ads::Instance()->PurchaseAds();
    // With ads bought off no Finish is needed, and the gift arrives within the claim's own wait.
    // On an item day the extra gives the item and its alternative of 150 coins, where a currency
    // day gives a doubled amount.
    Claim("dailyExtraButton");
    EXPECT_TRUE(EmojiProvider::Instance().IsPurchased("Starstruck"));
    EXPECT_EQ(Coins(), 100 + 150);
    EXPECT_EQ(TakenDays(), 3);

    // Two dates later the calendar starts again at day 1.
    NextDate(2);
    ASSERT_TRUE(IsShown("dailyClaimButton"));
    Claim();
    // The missed date cost the three taken days but not the balance: day 1 pays its 100 coins
    // again on top of the 250.
    EXPECT_EQ(Coins(), 250 + 100);
    EXPECT_EQ(TakenDays(), 1);
}

TEST_F(DailyBonusTest, ATakenCalendarCountsDownToTheNextDateAndThenOffersItsGiftWhileOpen) {
    BootReturning();
    Claim();
    const auto& calendar = *FindComponent<UIDailyModal>(Inactive::Include);
    const auto untilMidnight = [] {
        // LocalNow is compared with a midnight marked as UTC. Building that midnight in the
        // machine's own zone would shift the difference by its offset.
        const QDateTime now = DailyBonusManager::LocalNow();
        return now.secsTo(QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC));
    };
    // Waits a little over a second, so that the countdown has followed the changed clock before
    // its text is read.
    const auto shown = [&] {
        Advance(1.1);
        return calendar.NextGiftText().Text();
    };
    ASSERT_TRUE(IsShown("dailyNextGift"));
    // 2 h 30 min and some seconds are two hours and 31 minutes, rounded up.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::seconds(untilMidnight() - (2 * 3600 + 30 * 60 + 20)));
    // The spare 20 seconds outlast the 1.1 that the helper waits, so a little more than 30 minutes
    // is still left and rounds up to 31.
    EXPECT_EQ(shown(), "Next gift in 2 h 31 min");
    // Half a minute before midnight it says one minute, never none.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::seconds(untilMidnight() - 30));
    EXPECT_EQ(shown(), "Next gift in 0 h 1 min");
    // The countdown has to change its language while the window stays open, without a reboot.
    Localization::Instance().SetLanguage("ru");
    EXPECT_EQ(shown(), "Следующий подарок через 0 ч 1 мин");

    // Five seconds past midnight and with no reboot, the open calendar itself must replace the
    // countdown with the next gift. The count of 2 at the end shows that it went on and did not
    // start again.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::seconds(untilMidnight() + 5));
    Advance(1.1);
    EXPECT_TRUE(IsShown("dailyClaimButton"));
    EXPECT_FALSE(IsShown("dailyNextGift"));
    Claim();
    EXPECT_EQ(TakenDays(), 2);
}

TEST_F(DailyBonusTest, AnOwnedItemGivesItsAlternativeAndTheLastDayStartsAgain) {
    OwnedSkins::PurchaseSkin("Hair_Mohawk_001");
    // Six entries put the calendar at day 7 without playing six dates first. The record and its
    // date are saved before the boot, which reads them.
    PrefsManager::SetString(
        "ReceivedRewards",
        R"({"unlockedRewards":[{"coins":1,"status":2},{"coins":1,"status":2},{"coins":1,"status":2},)"
        R"({"coins":1,"status":2},{"coins":1,"status":2},{"coins":1,"status":2}]})");
    // It has to be yesterday: an earlier date would leave a missed one in between, and the
    // calendar would start again at day 1.
    PrefsManager::SetString("LastClaimDate", DailyBonusManager::LocalNow().addDays(-1).toString("yyyy-MM-ddTHH:mm:ss"));
    PrefsManager::SaveLocally();
    BootReturning();
    // Day 7's skin is owned: 50 gems, doubled to 100 with the ad.
    ASSERT_TRUE(IsShown("dailyExtraButton"));
    Claim("dailyExtraButton");
    FakeAdNetwork::Instance().Finish();
    Advance(0.3);
    EXPECT_EQ(Gems(), 100);
    // No date is missed here; the calendar starts again because its last day has been taken.
    NextDate();
    EXPECT_TRUE(IsShown("dailyClaimButton"));
    EXPECT_EQ(DailyBonusManager::Instance()->CurrentDay(), 1);
}

TEST_F(DailyBonusTest, ADamagedRecordIsLoggedAndGrantsNothingTwice) {
    BootReturning();
    Claim();
    ASSERT_EQ(Coins(), 100);
    // A date in a device's own format, as an older build wrote it, counts as today.
    PrefsManager::SetString("LastClaimDate", "12/29/26 7:00 AM");
    PrefsManager::SaveLocally();
    Reboot();
    Advance(1.5);
    // Counting an unreadable date as today holds the gift back until the next date. Counting it as
    // no claim at all would give a second gift on the same date.
    EXPECT_FALSE(IsShown("dailyClaimButton"));
    EXPECT_THAT(log_.Errors(), testing::Contains(HasSubstr("LastClaimDate")));
    EXPECT_EQ(Coins(), 100);

    // Unreadable taken days count as none, and the next date offers day 1.
    PrefsManager::SetString("ReceivedRewards", "{\"unlockedRewards\": [");
    PrefsManager::SaveLocally();
    NextDate();
    EXPECT_THAT(log_.Errors(), testing::Contains(HasSubstr("ReceivedRewards")));
    // The damaged text is moved to a key of its own, so the claim below can write a new record
    // without losing it.
    EXPECT_EQ(PrefsManager::GetString("ReceivedRewards.unreadable"), "{\"unlockedRewards\": [");
    ASSERT_TRUE(IsShown("dailyClaimButton"));
    Claim();
    // Day 1 pays again, 100 + 100: the lost record costs the player the place in the calendar, not
    // the coins already given.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(TakenDays(), 1);
}

TEST_F(DailyBonusTest, EachUnreadableDateIsKeptAsideUnderAKeyOfItsOwn) {
    BootReturning();
    const QDateTime today = DailyBonusManager::LocalNow();
    // Each text is read in turn and yields the date passed in as the fallback. The second one gets
    // a numbered key, so it does not replace the first, and both have reached the disk.
    for (const char* text : {"12/29/26 7:00 AM", "yesterday"}) {
        PrefsManager::SetString("LastClaimDate", text);
        EXPECT_EQ(DailyBonusProvider::GetLastClaimDate(today), today) << text;
    }
    EXPECT_EQ(Disk().GetString("LastClaimDate.unreadable"), "12/29/26 7:00 AM");
    EXPECT_EQ(Disk().GetString("LastClaimDate.unreadable-2"), "yesterday");
}

TEST_F(DailyBonusTest, CollectAllTakesTheRestOnceAndABuyBeforeTodaysClaimReopensDayOne) {
    // The price is set before the boot, so the store already has it when the calendar opens and
    // puts it on its button.
    FakeStore::Instance().Price = 2.99;
    BootReturning();
    ASSERT_TRUE(IsShown("dailyCollectAllButton"));
    EXPECT_THAT(TextOf("dailyCollectAllButton").toStdString(), HasSubstr("2.99 USD"));
    Tap("dailyCollectAllButton");
    Advance(0.5);
    // Days 1 to 7: coins 100 + 250, gems 10 + 25, the emoji, the emote and the skin.
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Gems(), 35);
    EXPECT_TRUE(EmojiProvider::Instance().IsPurchased("Starstruck"));
    EXPECT_TRUE(EmoteAnimationProvider::Instance().IsPurchased("Pirouette"));
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hair_Mohawk_001"));
    EXPECT_TRUE(IsShown("dailyAllEntry4"));
    EXPECT_EQ(FakeStore::Instance().Confirmed.size(), 1);
    Tap("dailyAllOkButton");
    Advance(0.3);
    // Today's was not taken first, so day 1 waits at once.
    EXPECT_TRUE(IsShown("dailyClaimButton"));
    Reboot();
    Advance(1.5);
    // Nothing is delivered a second time after the reboot: the purchase was confirmed once and its
    // prizes stay as they were.
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(Gems(), 35);
}

}  // namespace
}  // namespace zovu::client

namespace zovu::client {
namespace {

using ShippedCalendarTest = ClientTest;

TEST_F(ShippedCalendarTest, FillsTheWindowAndEveryItemDayHasACurrencyAlternative) {
    const auto& days = DailyRewardDatabase::Instance().rewards;
    // The window has a fixed number of cells, so a shorter or longer calendar would not match it.
    EXPECT_EQ(days.size(), static_cast<std::size_t>(UIDailyModal::kCellCount));
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NE(days[i].mainRewardType, RewardType::None);
        // An owned item gives its alternative instead, so an item day without one would leave such
        // a player with nothing. A currency day needs a positive amount for the same reason.
        if (days[i].IsItemDay()) EXPECT_TRUE(days[i].HasCurrencyAlternative());
        if (!days[i].IsItemDay()) EXPECT_GT(days[i].mainRewardAmount, 0);
    }
    // It ends on a skin that coins do not buy.
    ASSERT_FALSE(days.empty());
    const auto* last = PartDatabase::Instance().VariantDataByName(days.back().skinMesh);
    // The lookup can give null for a mesh it does not know, so the test stops here before the
    // pointer is used.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Type, VariantType::Elite);
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

TEST_F(ShippedCalendarTest, TheSeasonHasRisingTiersWithBothRewards) {
    const auto season = LoadContent<BattlePassDatabase>(BattlePassDatabase::kPath);
    ASSERT_GE(season.Tiers.size(), 2u);
    for (std::size_t i = 0; i < season.Tiers.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The thresholds must rise strictly: two equal ones would make a level that is 0 XP long.
        if (i > 0) EXPECT_GT(season.Tiers[i].XpRequired, season.Tiers[i - 1].XpRequired);
        // Stops the test on a missing reward, because the next two lines dereference both.
        ASSERT_TRUE(season.Tiers[i].FreeReward && season.Tiers[i].PremiumReward);
        EXPECT_NE(season.Tiers[i].FreeReward->Type, RewardType::None);
        EXPECT_NE(season.Tiers[i].PremiumReward->Type, RewardType::None);
    }
}

TEST_F(ShippedCalendarTest, AReaderTakesWhatTheCalendarAllowsAndRefusesAnUnknownName) {
    // Parsing and conversion both happen inside the lambda. The refused texts below are
    // well-formed JSON, so their JsonError comes from the unknown name and not from the syntax.
    const auto read = [](const char* json) { return JsonReader::Parse(json).As<DailyRewardDatabase>(); };
    // An empty day and a skin without an alternative are both accepted here. The reader does not
    // ask for the alternative or the amounts; the check of the shipped calendar above does.
    EXPECT_NO_THROW(read(R"({"rewards": [{"mainRewardType": "None"}, {"mainRewardType": "Skin",
        "skinMesh": "Hat_Cap_001"}]})"));
    EXPECT_THROW(read(R"({"rewards": [{"mainRewardType": "Skin", "skinMesh": "Hat_Nothing"}]})"), JsonError);
    EXPECT_THROW(read(R"({"rewards": [{"mainRewardType": "Emoties", "emojiName": "Nothing"}]})"), JsonError);
}

}  // namespace
}  // namespace zovu::client
