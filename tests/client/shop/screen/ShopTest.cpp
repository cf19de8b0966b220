/*
 * Checks the shop from a card's caption to the saved record: what a card shows, what a tap charges
 * and grants, and what survives a restart, a restore or a damaged record. The tests tap the
 * running screen through the helpers of ShopTestBase, then read the outcome from balances,
 * ownership records and the fakes for store, ads, analytics and HTTP. OpenShop boots the game, so
 * changed content files and seeded payments have to be in place before it. Dialogs are taken
 * between purchases, both to check their text and to free the screen for the next tap.
 */
#include "tests/client/shop/screen/ShopTest.h"

#include <QFile>

#include "client/ads/Ads.h"
#include "client/shell/cloud/GameDataApplier.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/payment/Yookassa.h"
#include "client/shop/purchase/IAPShopManager.h"
#include "client/shop/purchase/LocalShopProvider.h"
#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/roulette/RouletteScrollView.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "client/shop/screen/UIShop.h"
#include "client/skins/OwnedSkins.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/text/Localization.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAdNetwork;
using services::FakeAnalytics;
using services::FakeHttpClient;
using services::FakeStore;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds readers for the log, the disk and the cards. Card and ShownTitle look into the running
// game, so they need OpenShop first.
class ShopTest : public ShopTestBase {
protected:
    /// The lines of any level that contain the text.
    int CountLog(const QString& text) const {
        int count = 0;
        for (const LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            // The bool adds 0 or 1, so a line counts once however often the text occurs in it.
            for (const std::string& line : log_.Lines(level)) count += QString::fromStdString(line).contains(text);
        }
        return count;
    }

    /// The gems as the disk holds them.
    static int GemsOnDisk() { return Preferences(App().DataPath("preferences.json")).GetInt("Gems"); }

    /// Changes the shop's cards as content gives them, before the game starts.
    void ChangeShop(const QByteArray& from, const QByteArray& to) {
        // Tests that call this several times rely on each call reading what the previous one
        // wrote, since the whole file is written back every time.
        QFile shop(ContentPath("prefabs/menu/Shop.json"));
        ASSERT_TRUE(shop.open(QIODevice::ReadOnly));
        QByteArray text = shop.readAll();
        // Without a match the replacement would do nothing and the test would run on unchanged
        // cards. The assertion returns from this helper only; the calling test goes on, marked as
        // failed.
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        WriteContent("prefabs/menu/Shop.json", text.replace(from, to));
    }

    static const ShopItem& Card(const QString& productId) {
        // The product has to be a card that the manager holds, because the result is dereferenced
        // at once.
        return *ShopManager::Instance()->Manager()->FindCard(productId);
    }
    static QString Caption(const QString& productId) { return Card(productId).CurrentCaption().Label.Markup(); }

    /// The title that the shop screen shows on the card.
    static QString ShownTitle(const QString& productId) {
        // Reads the cells behind the list, not the drawn items, so the card need not be scrolled
        // into view. A product without a cell gives an empty text.
        const auto& cells = FindComponent<UIShop>(Inactive::Include)->Cells();
        for (int cell = 0; cell < cells.Count(); ++cell) {
            if (cells.At(cell).ProductId == productId) return cells.At(cell).Title.Text();
        }
        return {};
    }
};

TEST_F(ShopTest, ACaptionIsThePriceAtAPricesSizeAndMoneyInItsOwnColourOrTheAuthoredText) {
    FakeStore::Instance().Price = 149;
    FakeStore::Instance().Currency = "₽";
    OpenShop();
    // Real money gets a colour tag after the size tag, and the rouble price also ends in a sprite
    // that the dollar price below lacks. Prices in coins or gems are only sized, and the authored
    // "Free" has no tag at all.
    EXPECT_EQ(Caption("gems_small"), "<size=120%><#21bf82>149 ₽ <sprite name=sbp>");
    EXPECT_EQ(Caption("skin_viking"), "<size=120%>500");
    EXPECT_EQ(Caption("skin_crown"), "<size=120%>90");
    EXPECT_EQ(Caption("free_gift"), "Free");

    // Only the price is set again after the restart, yet USD is expected: the fake's rouble
    // setting does not outlast a restart. The fake is therefore set up after RestartApplication
    // and before OpenShop.
    RestartApplication();
    FakeStore::Instance().Price = 0.99;
    OpenShop();
    EXPECT_EQ(Caption("gems_small"), "<size=120%><#21bf82>0.99 USD");

    // Without a store there is no price: the card keeps its own caption, and its button can still be tapped.
    RestartApplication();
    FakeStore::Instance().InitializeError = "offline";
    Localization::Instance().SetLanguage("ru");
    OpenShop();
    // No value is a third answer beside bought and not bought, and the button has to stay usable
    // with it.
    EXPECT_EQ(Card("gems_small").IsPurchased(), std::nullopt);
    EXPECT_EQ(Card("gems_small").CurrentCaption().Label.Text(), "Купить");
    EXPECT_TRUE(Card("gems_small").IsInteractable());
}

TEST_F(ShopTest, ACardBuysAtOnceOrShowsAChestsPrizesAsItIsSetAndMayKeepItsOwnTitle) {
    // The replacement hits every occurrence, so all cards with this setting now buy at once. It
    // has to come before the next change: run afterwards, it would turn the ShowInfo just given to
    // lucky_pack back into Purchase.
    ChangeShop(R"("purchaseButtonClickAction": "ShowInfo",)", R"("purchaseButtonClickAction": "Purchase",)");
    ChangeShop(R"("productId": "lucky_pack",)",
               R"("productId": "lucky_pack", "purchaseButtonClickAction": "ShowInfo",)");
    ChangeShop(R"("productId": "skin_viking",)",
               R"("productId": "skin_viking", "canTitleBeChanged": false, "titleText": "Shop.Skin.HatParty",)");
    CurrencyManager::Instance().SaveGems(500);
    OpenShop();
    // The fixed title replaces only what the screen shows. LocalizedTitle still names the skin
    // itself, and the unchanged skin_crown shows its own name on the screen too.
    EXPECT_EQ(ShownTitle("skin_viking"), "Party hat");
    EXPECT_EQ(Card("skin_viking").LocalizedTitle(), "Viking helmet");
    EXPECT_EQ(ShownTitle("skin_crown"), "Crown");

    // Only a chest has prizes to show: a pack set to show them does nothing.
    TapBuy("lucky_pack");
    Advance(0.5);
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(IsShown("rouletteBuyButton"));

    // With the action set to Purchase, the tap skips the view that has the buy button, goes
    // straight to the store and ends in the roulette.
    TapBuy("chest_gold");
    Advance(0.5);
    EXPECT_FALSE(IsShown("rouletteBuyButton"));
    EXPECT_THAT(FakeStore::Instance().Purchases, ElementsAre("chest_gold"));
    EXPECT_TRUE(FindComponent<roulette::RouletteScrollView>(Inactive::Include)->IsShown());
}

TEST_F(ShopTest, EveryWayOfPayingGrantsOnceAndChargesOnce) {
    OpenShop();

    // No coins have been saved yet, so the price of 500 cannot be paid, and the refusal must not
    // grant the skin.
    Buy("skin_viking");
    EXPECT_THAT(TakeDialog(), HasSubstr("Not enough coins"));
    EXPECT_FALSE(OwnedSkins::IsPurchased("Hat_Viking_001"));

    CurrencyManager::Instance().SaveCoins(1200);
    CurrencyManager::Instance().SaveGems(200);
    for (const char* card : {"skin_viking", "skin_crown", "emoji_love", "dance_backflip"}) {
        // Both taps land before any time is advanced for the dialog. If the second one counted as
        // well, the balances and the number of events below would show it.
        DoubleTapBuy(card);
        Advance(0.5);
        EXPECT_THAT(TakeDialog(), HasSubstr("You got")) << card;
        EXPECT_FALSE(IsShown(QString("buy-") + card)) << card;
    }
    // The helmet costs 500 coins and the emoji 300; the crown costs 90 gems and the dance 40. That
    // leaves 400 coins and 70 gems, the starting points of the sums further down.
    EXPECT_EQ(Coins(), 1200 - 500 - 300);
    EXPECT_EQ(Gems(), 200 - 90 - 40);
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Viking_001"));
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Crown_001"));
    EXPECT_TRUE(EmojiProvider::Instance().IsPurchased("Love"));
    EXPECT_TRUE(EmoteAnimationProvider::Instance().IsPurchased("Backflip"));
    const auto& analytics = FakeAnalytics::Instance();
    // "shop" is the skin window's event, not the shop screen's.
    EXPECT_EQ(std::ranges::count(analytics.Events, "shop"), 0);
    // Four cards were tapped twice, so a repeated purchase would give more than four events. The
    // parameters are looked up by event name and hold the latest purchase: the emoji is the last
    // one paid in coins, the dance the last in gems and the last of all.
    EXPECT_EQ(std::ranges::count(analytics.Events, "purchased"), 4);
    EXPECT_EQ(analytics.Parameters.at("purchase_for_coins"), R"({"mesh":"emoji_love","price":300})");
    EXPECT_EQ(analytics.Parameters.at("purchase_for_crystals"), R"({"mesh":"dance_backflip","price":40})");
    EXPECT_EQ(analytics.Parameters.at("purchased"),
              R"({"item_category":"Animation","payment_type":"Gems","price":"40","item_type":"NonConsumable",)"
              R"("product_id":"dance_backflip","title":"Backflip"})");

    // A skin granted elsewhere while the shop is open is not sold again.
    OwnedSkins::PurchaseSkin("Body_Cat_001");
    Step();
    EXPECT_FALSE(IsShown("buy-skin_cat"));
    // The button is gone, so the manager is called directly: it has to refuse by itself, not rely
    // on the card being hidden.
    ShopManager::Instance()->BuyProduct("skin_cat");
    EXPECT_THAT(TakeDialog(), HasSubstr("cannot be bought now"));
    EXPECT_EQ(Coins(), 400);

    DoubleTapBuy("free_gift");
    Advance(0.5);
    TakeDialog();
    EXPECT_EQ(Coins(), 400 + 100);

    // Real money, through the store: each tap is one purchase, granted once and confirmed after its save.
    Buy("gems_small");
    TakeDialog();
    EXPECT_EQ(Gems(), 70 + 100);
    EXPECT_THAT(FakeStore::Instance().Confirmed, ElementsAre("order-1"));
    EXPECT_THAT(IAPShopManager::ProcessedTransactions(), ElementsAre("order-1"));
    FakeStore::Instance().RaiseOpenPurchases();
    // The same transaction comes back as an open purchase. Its id is among the processed ones, so
    // the gems stay at 170, but it is confirmed once more, which is why order-1 appears twice.
    FakeStore::Instance().Open.push_back({{{"gems_small"}}});
    FakeStore::Instance().Open.back().TransactionId = "order-1";
    FakeStore::Instance().RaiseOpenPurchases();  // delivered again after its grant
    Step();
    EXPECT_EQ(Gems(), 70 + 100);
    EXPECT_THAT(FakeStore::Instance().Confirmed, ElementsAre("order-1", "order-1"));
}

TEST_F(ShopTest, AnAdCardGrantsOnceForAFinishedAdAndNothingForASkippedOne) {
    OpenShop();
    auto& ads = FakeAdNetwork::Instance();
    Buy("skin_party");
    // A skipped ad brings neither the skin nor a message, so the dialog's text is empty.
    ads.Skip();
    Step(3);
    EXPECT_FALSE(OwnedSkins::IsPurchased("Hat_Party_001"));
    EXPECT_EQ(TakeDialog(), "");

    DoubleTapBuy("ad_coins");  // the button greys while the ad shows
    ads.Finish();
    Advance(0.5);
    TakeDialog();
    // Two taps and one finished ad pay 150 once.
    EXPECT_EQ(Coins(), 150);
    Buy("skin_party");
    ads.Finish();
    Advance(0.5);
    TakeDialog();
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Party_001"));
    // Still 150: the ad finished for the skin must not pay out the earlier coin card again.
    EXPECT_EQ(Coins(), 150);

    // From here no ad is finished by the test, so the second 150 can only come from the card
    // granting directly.
    Ads::Instance()->PurchaseAds();
    Advance(0.1);
    Buy("ad_coins");  // with no ads, at once
    TakeDialog();
    EXPECT_EQ(Coins(), 300);
}

TEST_F(ShopTest, OnceTheAdsAreRemovedNoCardOffersAnAdOrNoAds) {
    OpenShop();
    // Returns a copy, so each call reads the cell as it is at that moment. An unknown product
    // gives a default cell, which could satisfy the checks after PurchaseAds; the checks before it
    // show that both cards are really there.
    const auto cell = [](const QString& productId) {
        const auto& cells = FindComponent<UIShop>(Inactive::Include)->Cells();
        for (int i = 0; i < cells.Count(); ++i) {
            if (cells.At(i).ProductId == productId) return cells.At(i);
        }
        return ShopCell{};
    };
    EXPECT_EQ(cell("ad_coins").PaymentIcon, "ad");
    EXPECT_THAT(cell("big_pack").Description.Text().toStdString(), HasSubstr("No ads"));

    Ads::Instance()->PurchaseAds();
    Advance(0.1);
    Reveal("buy-ad_coins");
    EXPECT_EQ(TextOf("buy-ad_coins"), "Free");
    EXPECT_EQ(cell("ad_coins").PaymentIcon, "");
    EXPECT_THAT(cell("big_pack").Description.Text().toStdString(), testing::Not(HasSubstr("No ads")));

    // Bought now, the pack's window lists the pass, the gems and the suit, but not the no-ads that was there.
    Buy("big_pack");
    const auto& window = *FindComponent<UIGetMultipleItemsSuccessWindow>(Inactive::Include);
    std::vector<QString> icons;
    for (int i = 0; i < window.Items().Count(); ++i) icons.push_back(window.Items().At(i).Icon);
    EXPECT_THAT(icons, testing::Not(testing::Contains("ad")));
    EXPECT_EQ(icons.size(), 3u);
}

TEST_F(ShopTest, ALimitedCardChargesEachPriceOfItsWindowThenCountsDownToANewWindow) {
    OpenShop();
    CurrencyManager::Instance().SaveCoins(5000);
    const auto caption = [this] {
        Reveal("buy-gems_for_coins");
        return TextOf("buy-gems_for_coins");
    };
    EXPECT_EQ(caption(), "500");
    // The price doubles within the window: 500 + 1000 + 2000 = 3500, which leaves 1500 of the 5000
    // coins. The price is measured as the difference of the balance, so it is what was charged and
    // not what the caption says.
    for (const int price : {500, 1000, 2000}) {
        const int before = Coins();
        Buy("gems_for_coins");
        TakeDialog();
        EXPECT_EQ(before - Coins(), price);
    }
    EXPECT_EQ(Gems(), 75);
    Advance(0.1);
    // The countdown starts from a full day, and the pattern leaves ten seconds of room for the
    // time that the taps and dialogs took.
    EXPECT_THAT(caption().toStdString(), testing::MatchesRegex("23:59:5[0-9]"));

    // The 1500 coins left would pay the first price again; it is the used-up window that refuses,
    // and the balance stays as it was.
    Buy("gems_for_coins");
    EXPECT_THAT(TakeDialog(), HasSubstr("cannot be bought now"));
    EXPECT_EQ(Coins(), 1500);

    // Moves the device clock a whole day on, past the end of the window, then advances the game so
    // that the card can follow. The prices start over: 500 is charged, 1000 coins remain, and the
    // next caption is the second price.
    Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::hours(24));
    Advance(1.1);
    EXPECT_EQ(caption(), "500");
    Buy("gems_for_coins");
    TakeDialog();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(caption(), "1,000");
}

TEST_F(ShopTest, APackIsOneSaveAndItsWindowShowsOnlyWhatIsNew) {
    // Owned before the shop opens, so that the window of big_pack has to leave this suit out.
    OwnedSkins::PurchaseSkin("Outerwear_Hero_001");
    OpenShop();
    Buy("starter_pack");
    EXPECT_EQ(TextOf("UIGetMultipleItemsSuccessWindow/packEntry0"), "1000");
    EXPECT_EQ(TextOf("UIGetMultipleItemsSuccessWindow/packEntry1"), "50");
    EXPECT_TRUE(IsShown("UIGetMultipleItemsSuccessWindow/packEntry2"));
    Tap("packOkButton");
    EXPECT_EQ(TakeDialog(), "") << "the pack's window is its message";
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Wizard_001"));
    EXPECT_FALSE(IsShown("buy-starter_pack"));

    // The whole grant, with the store's transaction, reaches the disk in one write: halfway, none of it is there.
    std::optional<int> halfway;
    // The handler runs in the middle of the grant, when the balance has changed but the write is
    // still to come. The file must then hold the 50 gems of the starter pack, and 350 once Buy has
    // returned. The optional tells a signal that never came from a stored 0.
    QObject::connect(&CurrencyManager::Instance(), &CurrencyManager::OnGemsChanged, [&] { halfway = GemsOnDisk(); });
    Buy("big_pack");
    EXPECT_EQ(halfway, 50);
    EXPECT_EQ(GemsOnDisk(), 350);
    EXPECT_TRUE(IsShown("UIGetMultipleItemsSuccessWindow/packEntry2"));
    EXPECT_FALSE(IsShown("UIGetMultipleItemsSuccessWindow/packEntry3")) << "the suit was owned";
    Tap("packOkButton");
    EXPECT_FALSE(IsShown("buy-no_ads")) << "no-ads came with the pack";
    // After the restart the no-ads flag, the pass and the gems can come only from what was saved,
    // and the local record lists both packs in the order of purchase.
    RestartApplication();
    EXPECT_TRUE(Ads::LoadDataPurchase());
    EXPECT_TRUE(BattlePassManager::Instance().HasPremiumPass());
    EXPECT_EQ(PrefsManager::GetInt("Gems"), 350);
    EXPECT_THAT(LocalShopProvider().GetData(), ElementsAre("starter_pack", "big_pack"));
}

TEST_F(ShopTest, ARestoreTakesNoPurchaseAwayAndTheCardsShowWhatItBrought) {
    // No-ads paid in roubles on this device: no store receipt holds it, only the local record and the flag.
    PrefsManager::SetString(LocalShopProvider::kSaveKey, R"({"itemIds":["no_ads"]})");
    PrefsManager::SetBool("IS_PURCHASE", true);
    OpenShop();
    EXPECT_FALSE(IsShown("buy-no_ads"));
    EXPECT_TRUE(IsShown("buy-starter_pack"));

    // Another device's record bought the starter pack, and never no-ads.
    GameSaveData record;
    record.SetData(LocalShopProvider::kSaveKey, R"({"itemIds":["starter_pack"]})");
    record.SetDataBool("IS_PURCHASE", false);
    // The record is applied directly, not by a cloud load, so the test emits the completion signal
    // itself and then gives the screen a frame to update.
    ASSERT_TRUE(GameDataApplier::ApplySaveData(record));
    emit GooglePlaySaveManager::Instance().OnLoadComplete(&record);
    Step();

    // The restore merges: no_ads stays although the record lacks it, and starter_pack is added
    // after it. In the same way, the false flag in the record does not clear the true one on the
    // device.
    EXPECT_THAT(LocalShopProvider().GetData(), ElementsAre("no_ads", "starter_pack"));
    EXPECT_TRUE(Ads::LoadDataPurchase());
    EXPECT_FALSE(IsShown("buy-no_ads"));
    EXPECT_FALSE(IsShown("buy-starter_pack"));
}

TEST_F(ShopTest, APassOfAnotherSeasonIsNeitherShownNorSold) {
    QFile season(ContentPath("resources/BattlePassDatabase.json"));
    ASSERT_TRUE(season.open(QIODevice::ReadOnly));
    // The card still names season-1, so after this change it no longer matches the current season.
    WriteContent("resources/BattlePassDatabase.json", season.readAll().replace("\"season-1\"", "\"season-2\""));
    OpenShop();
    EXPECT_FALSE(IsShown("buy-premium_pass.season-1"));
    // There is no button to tap, so the manager is asked directly. The empty list of purchases
    // shows that it refuses before the store is asked for any money.
    ShopManager::Instance()->BuyProduct("premium_pass.season-1");
    Advance(0.5);
    EXPECT_THAT(TakeDialog(), HasSubstr("cannot be bought now"));
    EXPECT_THAT(FakeStore::Instance().Purchases, testing::IsEmpty());
}

TEST_F(ShopTest, AStorePurchaseThatASetAsideRecordNamesIsConfirmedNotGrantedAgain) {
    OpenShop();
    // Granted and saved, and the record torn before the store heard of the confirmations.
    PrefsManager::SetString(IAPShopManager::kProcessedTransactionsKey, R"({"Ids":["order-7","order-1","order-8)");
    const int gems = Gems();
    FakeStore& store = FakeStore::Instance();
    // In the torn record order-7 is whole and order-8 lacks only its closing quote; both still
    // count as named. Just order-9 grants its 100 gems, while all three are confirmed in the order
    // in which they were delivered.
    for (const char* id : {"order-7", "order-8", "order-9"}) {
        store.Open.push_back(store.Products.at("gems_small"));
        store.Open.back().TransactionId = id;
    }
    store.RaiseOpenPurchases();
    Step();
    TakeDialog();
    EXPECT_EQ(Gems(), gems + 100) << "only order-9 is new";
    EXPECT_THAT(store.Confirmed, ElementsAre("order-7", "order-8", "order-9"));
    EXPECT_EQ(CountLog("named in the set-aside record"), 2);
}

TEST_F(ShopTest, APaidPassWhoseSeasonEndedBeforeItsGrantStaysOpenAndIsLogged) {
    QFile season(ContentPath("resources/BattlePassDatabase.json"));
    ASSERT_TRUE(season.open(QIODevice::ReadOnly));
    WriteContent("resources/BattlePassDatabase.json", season.readAll().replace("\"season-1\"", "\"season-2\""));
    PrefsManager::SetString(Yookassa::kPendingPaymentsKey,
                            R"({"payments":[{"paymentId":"pay-1","productId":"premium_pass.season-1","attempts":0}]})");
    // Answers the status query with a success, so the payment itself is settled and only the grant
    // can fail.
    FakeHttpClient::Instance().Route("?paymentId=", [](const HttpRequest&) {
        return HttpResponse{.Status = 200, .Body = R"({"status":"success","paymentStatus":"succeeded"})"};
    });
    OpenShop();
    Advance(2);
    EXPECT_FALSE(BattlePassManager::Instance().HasPremiumPass());
    EXPECT_FALSE(LocalShopProvider().Contains("premium_pass.season-1"));
    // The payment must stay in the list, as it is the record that the player has paid for
    // something not yet granted. The size is asserted because the next line reads the first entry.
    ASSERT_EQ(Yookassa::Instance()->PendingPayments().size(), 1);
    EXPECT_EQ(Yookassa::Instance()->PendingPayments().at(0).paymentId, "pay-1");
    EXPECT_EQ(CountLog("succeeded, and nothing granted it"), 1);
}

TEST_F(ShopTest, AnUnreadableRecordIsLoggedOnceKeptAsideAndGrantsNothing) {
    for (const char* key : {LocalShopProvider::kSaveKey, MultipleItemsProvider::kSaveKey}) {
        // Each round damages one record after a fresh start, and clears the log last so that only
        // lines from this round's boot onward are counted.
        RestartApplication();
        App().Get<Preferences>().SetString(key, "{\"itemIds\": [1, ");
        log_.Clear();
        OpenShop();
        CurrencyManager::Instance().SaveCoins(600);
        Buy("gems_for_coins");
        TakeDialog();
        // Opening the shop and buying may both need the record, yet one line is expected. The
        // purchase itself still works: 600 - 500 leaves 100 coins. The damaged text is kept
        // unchanged under the key with ".unreadable" added.
        EXPECT_EQ(CountLog(QString("\"%1\" cannot be read").arg(key)), 1) << key;
        EXPECT_EQ(Coins(), 100) << key;
        EXPECT_EQ(PrefsManager::GetString(QString(key) + ".unreadable"), "{\"itemIds\": [1, ") << key;
        EXPECT_TRUE(IsShown("buy-skin_viking")) << key;
    }
}

}  // namespace
}  // namespace zovu::client
