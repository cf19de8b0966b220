/*
 * Buys from the in-game shop and checks gems, cash, slots, locks and labels after each purchase.
 * OpenShop starts the match, sets the gems and opens the window, and Buy taps an offer's button
 * and waits for the outcome. Some tests replace the catalogue or the shop's prefab, which must
 * happen before the match loads them. Others restart the game or move the device clock to see what
 * a purchase leaves behind.
 */
#include <QFile>

#include "client/shell/save/CurrencyManager.h"
#include "client/steal/shop/InGameShopItem.h"
#include "client/steal/shop/InGameShopWindowController.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

class InGameShopTest : public StealWorldTest {
protected:
    static int Gems() { return CurrencyManager::Instance().LoadGems(); }

    // The gems are written once the match runs, so they replace whatever was saved before; after a
    // reboot a test therefore starts again with the number given here.
    void OpenShop(int gems) {
        PlaySteal();
        CurrencyManager::Instance().SaveGems(gems);
        PressKey(Qt::Key_R);
        Advance(0.5);
    }

    // Also presses the button of a window when given its name, as for the lucky block's
    // information window.
    void Buy(const QString& offer) {
        Tap(offer + "/buyButton");
        Advance(0.5);
    }

    int FreeSlots() { return StealBaseSlotHelper::GetFreeSlotsCount(Frame(), BaseOf(kMe)); }
};

TEST_F(InGameShopTest, SellsCashOnlyForEnoughGems) {
    OpenShop(59);
    Buy("CashBag");
    EXPECT_EQ(Store().GetBalance(), 500);

    // One gem more makes 60, exactly the price: the counter falls to 0 and the balance rises by
    // 100,000.
    CurrencyManager::Instance().AddGems(1);
    Buy("CashBag");
    EXPECT_EQ(Store().GetBalance(), 100'500);
    EXPECT_EQ(TextOf("InGameShopWindowView/gemCounter"), "0");
    EXPECT_EQ(TextOf("toast0"), "Purchase complete!");
    EXPECT_FALSE(IsEnabled("CashBag/buyButton"));
}

TEST_F(InGameShopTest, LocksAndOneTimeOffersOutlastARestart) {
    // Unreadable purchase data must not keep the shop from selling; the purchases below replace it
    // with a valid record.
    App().Get<Preferences>().SetString("Plunderpop_PurchaseData", "{broken");
    OpenShop(500);
    const int freeSlots = FreeSlots();
    Buy("ExtraSlot");
    EXPECT_EQ(FreeSlots(), freeSlots + 1);
    Buy("CashStack");
    // With the half second inside Buy, more than a second has passed, so the one-hour lock reads
    // 59:59 and no longer 01:00:00.
    Advance(0.6);
    EXPECT_EQ(TextOf("CashStack/timerPanel"), "59:59");
    EXPECT_EQ(Gems(), 395);
    EXPECT_THAT(
        App().Get<Preferences>().GetString("Plunderpop_PurchaseData").toStdString(),
        testing::MatchesRegex(
            R"(\{"entries":\[\{"code":"CashStack","binaryTime":525[0-9]{16}\}\],"purchasedNonConsumables":\["ExtraSlot"\]\})"));

    Reboot();
    OpenShop(500);
    EXPECT_TRUE(IsShown("ExtraSlot/purchasedPanel"));
    EXPECT_FALSE(IsShown("CashStack/buyButton"));

    // Moving the clock by the length of the lock opens the offer again. The second stack brings
    // the balance to 500 + 2 x 10,000.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::hours(1));
    Advance(1.1);
    Buy("CashStack");
    EXPECT_EQ(Store().GetBalance(), 20'500);
}

TEST_F(InGameShopTest, ALuckyBlockShowsItsChancesAndARefusalCostsNothing) {
    // The real weights add up to 100, so they would pass for percentages.
    QFile catalogue(ContentPath("configs/StealCatalogue.json"));
    ASSERT_TRUE(catalogue.open(QFile::ReadOnly));
    // Raising one weight from 30 to 140 lifts the sum from 100 to 210, so the label must show 140
    // / 210, rounded to 67%, and not the bare weight.
    WriteContent("configs/StealCatalogue.json", catalogue.readAll().replace(R"("Chance": 30})", R"("Chance": 140})"));
    // Ten items and the additional slot leave room for one more block. The gold block takes it for
    // 40 gems, and the ruby block is then refused without a charge.
    for (std::uint8_t slot = 0; slot < 10; ++slot) Store().AddItem("PollitoCalzino", slot);
    Store().SetAdditionalSlotPurchased(true);
    OpenShop(500);
    Buy("ExtraSlot");
    EXPECT_EQ(TextOf("toast0"), "You can't buy this right now");

    // A lucky block's own button opens its information window; the gems go when the button there
    // is pressed.
    Buy("GoldBlock");
    EXPECT_EQ(TextOf("content0"), "Pandoro Sushirollo 67%");
    EXPECT_EQ(Gems(), 500);
    Buy("LuckyBlockInfoWindowView");
    EXPECT_EQ(FreeSlots(), 0);
    EXPECT_EQ(Gems(), 460);

    Buy("RubyBlock");
    EXPECT_EQ(TextOf("content5"), "Unicornetto Arcobaleno 2%");
    Buy("LuckyBlockInfoWindowView");
    EXPECT_EQ(Gems(), 460);
}

TEST_F(InGameShopTest, LuckGetsDearerAndStrongerUpToItsLimit) {
    struct Level {
        const char* Multiplier;
        int Price;
        const char* TimeLeftAfterwards;
    };
    OpenShop(500);
    EXPECT_FALSE(IsShown("ServerLuck/noteBadge"));
    // The rows build on each other, since each purchase starts from the level that the one before
    // reached. At the limit the offer still sells and adds another 15 minutes.
    for (const Level& level :
         {Level{"1x > 2x", 30, "15 min"}, Level{"2x > 4x", 60, "30 min"}, Level{"4x MAX", 60, "45 min"}}) {
        EXPECT_EQ(TextOf("ServerLuck/amountText"), level.Multiplier);
        const int gems = Gems();
        Buy("ServerLuck");
        Advance(1);
        EXPECT_EQ(gems - Gems(), level.Price);
        // About a second and a half has gone by since the purchase, so the remaining time is not
        // rounded down to 14 minutes.
        EXPECT_EQ(TextOf("ServerLuck/noteBadge"), level.TimeLeftAfterwards);
    }
}

TEST_F(InGameShopTest, ScrollsThroughALongListOfUnusualOffers) {
    const QByteArray offerWithoutGoods = R"({"Components": {"InGameShopItem": {"Code": "Empty"}}},)";
    WriteContent("prefabs/steal/Shop.json", R"({
        "Components": {"InGameShopWindowController": {}, "InGameShopButtonView": {}},
        "Children": [
            {"Active": false, "Components": {"InGameShopWindowView": {}}},
            {"Active": false, "Components": {"LuckyBlockInfoWindowView": {}}},)" +
                                                offerWithoutGoods.repeated(20) + R"(
            {"Components": {"StealCashInGamePurchaseable": {"CashValue": 7},
                            "InGameShopItem": {"Code": "Described", "Description": "StealShop.CashBag"}}}]})");
    OpenShop(0);
    EXPECT_FALSE(IsEnabled("Empty/buyButton"));

    // Twenty offers without goods stand before this one, so it is scrolled into view before its
    // button is tapped. It names no price and sells with no gems at all.
    FindComponent<InGameShopWindowController>()->ShowAndScrollTo(*FindComponents<InGameShopItem>().back());
    Advance(1);
    Buy("Described");
    EXPECT_EQ(Store().GetBalance(), 507);
}

TEST(LockTimeTextTest, ShowsOnlyTheUnitsThatAreNeeded) {
    EXPECT_EQ(LockTimeText(3599), "59:59");
    EXPECT_EQ(LockTimeText(3600), "01:00:00");
    // 90,000 seconds are one day of 86,400 and one hour of 3,600.
    EXPECT_EQ(LockTimeText(90'000), "1:01:00:00");
}

}  // namespace
}  // namespace zovu::client
