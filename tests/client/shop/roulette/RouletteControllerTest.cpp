/*
 * Buys chests and packs in the shop and follows them from the payment to the granted prize. A
 * payment leaves a record in PendingRoulettes, which holds the drawn prize before the wheel turns;
 * after a ten-second spin the prize is granted and the record removed. The tests disturb that path
 * by restarting the game, deactivating the menu, paying again during a spin or leaving nothing to
 * win, and check that neither a prize nor a charge is doubled or lost. Where the exact prize
 * matters, Random is scripted just ahead of the purchase.
 */
#include "client/shell/save/PrefsManager.h"
#include "client/shell/widgets/ActivatorByParentScene.h"
#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/roulette/PendingRoulettes.h"
#include "client/shop/roulette/RouletteController.h"
#include "client/shop/roulette/RouletteInfoView.h"
#include "client/shop/roulette/RouletteScrollView.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/shop/screen/ShopTest.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client::roulette {
namespace {

using namespace engine;

class RouletteControllerTest : public ShopTestBase {
protected:
    // Reads the preferences file afresh at each call, so it shows what has been written out and
    // not what the running game holds in memory.
    static Preferences Disk() { return Preferences(App().DataPath("preferences.json")); }

    /// Opens the coin chest's panel and buys it there, with the draw fixed at the start of the list.
    void BuyCoinChest(double drawFraction = 0) {
        TapBuy("chest_coins");
        Advance(0.5);
        // Scripted just ahead of the tap, so that this purchase's draw takes it: 0 lands on the
        // first entry, 0.999 on the last.
        Random::Script({drawFraction});
        Tap("rouletteBuyButton");
        Step(2);
    }

    // Inactive objects are included because the tests also ask for the wheel while it is hidden.
    static RouletteScrollView& Wheel() { return *FindComponent<RouletteScrollView>(Inactive::Include); }

    /// Every prize set holds a single skin and no coins or gems, so that a second purchase finds nothing left.
    static RouletteSets LeaveOneSkinInEachSet() {
        // Changes a fresh copy of the shipped sets and provides it in their place, so it has to
        // run before the purchases. resize(1) keeps the first skin, and the returned copy lets a
        // test look up its id.
        auto sets = LoadContent<RouletteSets>("resources/RouletteSets.json");
        for (RouletteItemsAsset& set : sets.Sets) {
            set.skins.resize(1);
            set.coins.clear();
            set.gems.clear();
            set.emojies.clear();
            set.animations.clear();
        }
        App().Provide<RouletteSets>(sets);
        return sets;
    }
};

TEST_F(RouletteControllerTest, AChestPaidForCoinsSpinsToItsPrizeAndGrantsItOnce) {
    CurrencyManager::Instance().SaveCoins(1000);
    OpenShop();
    TapBuy("chest_coins");
    Advance(0.5);
    ASSERT_TRUE(IsShown("rouletteBuyButton"));
    EXPECT_EQ(TextOf("rouletteBuyButton").trimmed(), "300");
    EXPECT_TRUE(IsShown("rouletteMark0"));
    // The mark stands for a purchase within the limit; none is used yet.
    EXPECT_FALSE(IsShown("rouletteMarkUsed0"));

    // A double tap pays for one chest.
    Random::Script({0});
    // Taken once, so that the second tap hits the same spot even if the button has gone by then.
    const QPointF buy = CenterOf("rouletteBuyButton");
    TapAt(buy);
    TapAt(buy);
    Step(2);
    // A second charge would have taken the next price, 450, and left 250.
    EXPECT_EQ(Coins(), 700);
    ASSERT_TRUE(Wheel().IsShown());
    ASSERT_EQ(Wheel().Cells().Count(), 55);
    EXPECT_FLOAT_EQ(Wheel().Duration(), 10);
    // Each cell's tooltip names its prize, and the drawn one's says that it is the one.
    EXPECT_EQ(Wheel().Cells().At(RouletteScrollView::kSelectedIndex).Tooltip.Text(), "Selected item: Cowboy hat");
    EXPECT_TRUE(Wheel().Cells().At(0).Tooltip.Text().startsWith("Item: "));
    // The prize is on the device before the wheel turns, with the charge.
    const auto pending = PendingRoulettes::Read();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(MultipleItemsProvider::GetMultipleItem("chest_coins")->UsedPurchases, 1);
    ASSERT_TRUE(pending[0].Prize);
    EXPECT_EQ(pending[0].Prize->ItemName, "Hat_Cowboy_001");
    // Charge and prize have to be in the file together: a quit at this point must lose neither the
    // coins nor what they bought.
    EXPECT_EQ(Disk().GetInt("Coins"), 700);
    EXPECT_THAT(Disk().GetString(PendingRoulettes::kKey).toStdString(), testing::HasSubstr("Hat_Cowboy_001"));

    // Halfway through the ten seconds the prize is recorded but not yet owned, as the grant waits
    // for the end of the spin.
    Advance(5);
    EXPECT_GT(Wheel().Position(), 10);
    EXPECT_FALSE(OwnedSkins::IsPurchased("Hat_Cowboy_001"));
    Advance(4.1);
    EXPECT_FLOAT_EQ(Wheel().Position(), RouletteScrollView::kSelectedIndex);  // resting before the end
    // 9.1 s and 1 s more pass the ten-second duration: the wheel hides, the skin is granted and
    // the record is cleared, on disk as well.
    Advance(1);
    EXPECT_FALSE(Wheel().IsShown());
    ASSERT_TRUE(IsShown("rouletteWearButton"));
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cowboy_001"));
    EXPECT_TRUE(PendingRoulettes::Read().empty());
    EXPECT_TRUE(Disk().GetString(PendingRoulettes::kKey).isEmpty());
    Tap("rouletteWearButton");
    Step();
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), testing::HasSubstr("Hat_Cowboy_001"));
    EXPECT_FALSE(IsShown("rouletteWearButton"));
    Tap("rouletteTakeButton");
    Step();
    EXPECT_TRUE(log_.Contains("Item taken: Cowboy hat"));

    Reboot();
    // 12 s is longer than a whole spin, so a record left behind would have shown a second result
    // by now.
    Advance(12);
    EXPECT_EQ(Coins(), 700);
    EXPECT_FALSE(IsShown("rouletteTakeButton"));
    EXPECT_EQ(MultipleItemsProvider::GetMultipleItem("chest_coins")->UsedPurchases, 1);
}

TEST_F(RouletteControllerTest, AQuitDuringTheSpinGrantsThatPrizeOnceAtTheNextStart) {
    CurrencyManager::Instance().SaveCoins(1000);
    OpenShop();
    BuyCoinChest(0.999);  // the last entry: gems
    Advance(4);
    const auto drawn = PendingRoulettes::Read().at(0).Prize;
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->Kind, RewardType::Gems);
    // Read during the spin, before the grant, so that the later difference is the prize alone.
    const int gems = Gems();

    Reboot();
    // One second is far too short for a spin: the new start grants the recorded prize without
    // turning the wheel, and before the take button is tapped.
    Advance(1);
    EXPECT_TRUE(IsShown("rouletteTakeButton"));
    EXPECT_EQ(Gems(), gems + drawn->Value);
    EXPECT_EQ(Coins(), 700);
    EXPECT_TRUE(PendingRoulettes::Read().empty());
    Tap("rouletteTakeButton");
    // The second restart would grant the gems again if the first had left the record in place.
    Reboot();
    Advance(12);
    EXPECT_EQ(Gems(), gems + drawn->Value);
    EXPECT_FALSE(IsShown("rouletteTakeButton"));
}

TEST_F(RouletteControllerTest, ASpinThatTheMenusDeactivationCutShortTurnsAgainToItsPrizeOnTheReturn) {
    CurrencyManager::Instance().SaveCoins(1000);
    OpenShop();
    BuyCoinChest();
    Advance(3);
    ASSERT_TRUE(Wheel().IsShown());
    // A match starts midway, and ends.
    SceneObject& menu = FindComponent<ActivatorByParentScene>()->Object();
    // The record outlasts the deactivation, so the spin can begin again on the return without a
    // new charge. The 12 s allowed below leave room for a whole spin.
    menu.SetActive(false);
    Advance(2);
    menu.SetActive(true);
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteWearButton"); }, 12));
    EXPECT_FALSE(Wheel().IsShown());
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cowboy_001"));
    EXPECT_TRUE(PendingRoulettes::Read().empty());
    EXPECT_EQ(Coins(), 700);
}

TEST_F(RouletteControllerTest, PurchasesDuringASpinWaitTheirTurnAndEachIsDrawnOnce) {
    CurrencyManager::Instance().SaveCoins(5000);
    OpenShop();
    BuyCoinChest();
    // Two more paid while the first spins: the shop's own price steps, then the limit.
    ShopManager::Instance()->BuyProduct("chest_coins");
    ShopManager::Instance()->BuyProduct("chest_coins");
    ShopManager::Instance()->BuyProduct("chest_coins");
    // The three prices come to 1350. The fourth purchase meets the limit of three and is neither
    // charged nor recorded.
    EXPECT_EQ(Coins(), 5000 - 300 - 450 - 600);
    EXPECT_EQ(PendingRoulettes::Read().size(), 3u);
    int results = 0;
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(
            AdvanceUntil([this] { return IsShown("rouletteTakeButton") || IsShown("rouletteWearButton"); }, 12));
        ++results;
        // A skin is offered for wearing first and has to be declined before it can be taken.
        // Closing the result makes way for the next waiting spin.
        if (IsShown("rouletteWearButton")) Tap("rouletteNotNowButton");
        Step();
        Tap("rouletteTakeButton");
        Step(2);
    }
    EXPECT_EQ(results, 3);
    EXPECT_TRUE(PendingRoulettes::Read().empty());
    Advance(12);
    EXPECT_FALSE(Wheel().IsShown());
}

TEST_F(RouletteControllerTest, AChestBoughtTwiceWithOnePrizeReturnsCoinsAndKeepsWhatMoneyPaid) {
    // Both chests hold a single skin and no coins or gems: the second of two purchases finds nothing left.
    const RouletteSets sets = LeaveOneSkinInEachSet();
    CurrencyManager::Instance().SaveCoins(1000);
    OpenShop();
    ShopManager::Instance()->BuyProduct("chest_coins");
    ShopManager::Instance()->BuyProduct("chest_coins");
    ShopManager::Instance()->BuyProduct("chest_gold");
    ShopManager::Instance()->BuyProduct("chest_gold");
    Step(2);
    EXPECT_EQ(Coins(), 1000 - 300 - 450);
    // 250 coins remain. All four records are kept although each set has one prize, because whether
    // anything is left is settled when a record's turn comes, not at the payment.
    ASSERT_EQ(PendingRoulettes::Read().size(), 4u);
    // The sole prize in a set is a skin, so the wear button marks the result. A timeout returns
    // false for the caller to assert on, as ASSERT cannot be used in a lambda that returns a
    // value.
    const auto takeResult = [this] {
        if (!AdvanceUntil([this] { return IsShown("rouletteWearButton"); }, 12)) return false;
        Tap("rouletteNotNowButton");
        Step();
        Tap("rouletteTakeButton");
        Step(2);
        return true;
    };
    ASSERT_TRUE(takeResult());
    Advance(1);
    // 250 and the returned 450 make 700.
    EXPECT_EQ(Coins(), 1000 - 300);  // the second chest's 450 come back
    EXPECT_THAT(log_.Warnings(), testing::Contains(testing::HasSubstr("chest_coins has nothing left to win; its 450 "
                                                                      "coins are returned")));
    ASSERT_TRUE(takeResult());
    Advance(1);
    EXPECT_TRUE(OwnedSkins::IsPurchased(sets.Sets[0].skins[0].MeshReference));
    // The golden chest's second payment was money, which the game cannot give back: it stays written down.
    const auto left = PendingRoulettes::Read();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].ProductId, "chest_gold");
    EXPECT_THAT(log_.Errors(), testing::Contains(testing::HasSubstr("chest_gold was paid for and has nothing left")));
    Advance(12);
    EXPECT_FALSE(Wheel().IsShown());
    EXPECT_EQ(Coins(), 1000 - 300);
}

TEST_F(RouletteControllerTest, APackBoughtTwiceWithOnePrizeKeepsItsPriceForWhatElseItGave) {
    LeaveOneSkinInEachSet();
    CurrencyManager::Instance().SaveGems(1000);
    OpenShop();
    const int coins = Coins();
    ShopManager::Instance()->BuyProduct("lucky_pack");
    ShopManager::Instance()->BuyProduct("lucky_pack");
    Step(2);
    // Two packs at 120 gems leave 760. Each also gives 500 coins, which is what sets it apart from
    // a chest once its spin has nothing to offer.
    ASSERT_EQ(Gems(), 1000 - 2 * 120);
    ASSERT_TRUE(IsShown("packOkButton"));
    Tap("packOkButton");
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteWearButton"); }, 12));
    Tap("rouletteNotNowButton");
    Step();
    Tap("rouletteTakeButton");
    Step(2);
    Advance(1);
    // The second spin finds nothing left, but its pack's coins were granted: its gems stay paid.
    EXPECT_TRUE(PendingRoulettes::Read().empty());
    EXPECT_EQ(Gems(), 1000 - 2 * 120);
    EXPECT_EQ(Coins(), coins + 2 * 500);
}

TEST_F(RouletteControllerTest, ThePanelListsWhatIsLeftHighestFirstAndTheStoresPrice) {
    services::FakeStore::Instance().Price = 179;
    services::FakeStore::Instance().Currency = "RUB";
    OwnedSkins::PurchaseSkin("Body_Gold_001");
    OpenShop();
    TapBuy("chest_gold");
    Advance(0.5);
    auto& info = *FindComponent<RouletteInfoView>(Inactive::Include);
    std::vector<QString> chances;
    for (int row = 0; row < info.Items().Count(); ++row) chances.push_back(info.Items().At(row).Chance);
    // The golden body is owned, so 4 of the 100 weights drop out: coins 28 of 96, gems 16, then 8s by list order.
    const std::vector<QString> expected{"29.17%", "16.67%", "8.33%", "8.33%", "8.33%",
                                        "8.33%",  "8.33%",  "6.25%", "6.25%"};
    // Each chance is the weight over 96: 28 gives 29.17%, 16 gives 16.67%, 8 gives 8.33% and 6
    // gives 6.25%.
    EXPECT_EQ(chances, expected);
    EXPECT_EQ(info.Items().At(0).Icon, "coin");
    EXPECT_FALSE(info.IsLimited());
    EXPECT_EQ(info.Marks().Count(), 0);
    EXPECT_EQ(info.Price().Text(), "179 RUB");
    EXPECT_TRUE(info.PaymentIcon().isEmpty());

    // Bought in the store, it spins as a coins chest does.
    Random::Script({0});
    Tap("rouletteBuyButton");
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteWearButton"); }, 12));
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Halo_001"));
    EXPECT_FALSE(info.IsShown());
    EXPECT_EQ(services::FakeStore::Instance().Confirmed.size(), 1);
}

TEST_F(RouletteControllerTest, APacksWheelWaitsForItsWindowToClose) {
    CurrencyManager::Instance().SaveGems(500);
    OpenShop();
    Buy("lucky_pack");
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Gems(), 380);
    ASSERT_TRUE(IsShown("packOkButton"));
    // The pack is charged and recorded at once, but the wheel holds back for as long as the pack's
    // window is up; the tap on OK releases it.
    Advance(2);
    EXPECT_FALSE(Wheel().IsShown());
    EXPECT_EQ(PendingRoulettes::Read().size(), 1u);
    Tap("packOkButton");
    Advance(0.5);
    EXPECT_TRUE(Wheel().IsShown());
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteTakeButton") || IsShown("rouletteWearButton"); }, 12));
    EXPECT_TRUE(PendingRoulettes::Read().empty());
}

TEST_F(RouletteControllerTest, AnUnreadableRecordIsLoggedAndSpinsNothing) {
    OpenShop();
    CurrencyManager::Instance().SaveCoins(1000);
    // Broken JSON, saved to the device for the restart to meet. The game has to start all the
    // same, log the error and leave the balance alone.
    PrefsManager::SetString(PendingRoulettes::kKey, "{not json");
    PrefsManager::SaveLocally();
    Reboot();
    Advance(12);
    EXPECT_FALSE(Wheel().IsShown());
    EXPECT_FALSE(IsShown("rouletteTakeButton"));
    EXPECT_THAT(log_.Errors(), testing::Contains(testing::HasSubstr("PendingRoulettes")));
    EXPECT_EQ(Coins(), 1000);
}

}  // namespace
}  // namespace zovu::client::roulette
