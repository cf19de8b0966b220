/*
 * Plays through the skin shop as a user would: pick a slot, tap a skin to preview it, then buy it,
 * wear it or follow it to where it is offered. Results are read in several places: the preview
 * character for what is tried on, CharacterSkinSaver for what is worn, OwnedSkins for what is
 * owned, and CurrencyManager and FakeAnalytics for what was paid and reported. A slot has to be
 * chosen before a skin is tapped, because cells are numbered within the shown slot.
 */
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/shop/CharacterCustomizationUI.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAnalytics;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SkinShopScreens : public GameTest {
protected:
    // The wallet is saved before the boot, so the menu and the shop start out with these amounts.
    void Open(int coins, int gems) {
        CurrencyManager::Instance().SaveCoins(coins);
        CurrencyManager::Instance().SaveGems(gems);
        Boot();
        Tap("skinsButton");
        Advance(0.4);
    }

    static CharacterCustomizationUI& Window() { return *FindComponent<CharacterCustomizationUI>(Inactive::Include); }

    /// What the preview's character wears in a slot.
    static QString Worn(const char* slot) {
        // For "Hat" this reads the model of Stage/Character/Hat_Slot. An empty name means that the
        // slot is bare.
        return Window().Object().Find(QString("Stage/Character/%1_Slot").arg(slot))->Get<ModelRenderer>()->ModelName();
    }

    /// The cell of a skin in the shown slot; the none cell comes first.
    int CellOf(const QString& skinName) {
        const auto& variants = Window().Parts().at(static_cast<int>(Window().ShownType())).Variants;
        // Bodies have no none cell, since a character cannot go without one, so their numbering
        // starts at 0 and not at 1.
        int cell = Window().ShownType() == PartType::Body ? 0 : 1;
        for (const Variant& variant : variants) {
            // Compared before the test for a cell, so a skin that has none still gets a number,
            // namely that of the next cell. With one listed hat before it, a hat gets cell 2: 1
            // for the start and 1 for the hat it follows.
            if (variant.Name == skinName) return cell;
            if (variant.CanBePurchased || variant.IsPurchased || ShopManager::Instance()->ShopHasSkin(variant.Name))
                ++cell;
        }
        // The shown slot has no such skin, which usually means that another category was open.
        return -1;
    }

    void TapSkin(const QString& skinName) { Tap(QString("skin%1").arg(CellOf(skinName))); }

    static std::vector<QString> Owned() {
        std::vector<QString> names;
        for (const PurchasedItem& item : OwnedSkins::GetPurchasedItemsData().Items) names.push_back(item.MeshName);
        return names;
    }

    // Counts every event of this name recorded so far, so a repeated report shows up as 2.
    static int Events(const std::string& name) {
        return static_cast<int>(std::ranges::count(FakeAnalytics::Instance().Events, name));
    }
};

TEST_F(SkinShopScreens, BuysAPreviewedSkinOnceForItsPrice) {
    Open(1000, 0);
    EXPECT_EQ(Events("shop"), 1);
    Tap("category3");
    TapSkin("Hat_Top_001");
    EXPECT_EQ(Worn("Hat"), "Hat_Top_001");
    EXPECT_TRUE(IsShown("buyForCoinsButton"));
    EXPECT_FALSE(IsShown("buyForCrystalsButton"));
    EXPECT_EQ(TextOf("buyForCoinsButton"), "300");
    EXPECT_TRUE(IsEnabled("buyForCoinsButton"));
    // Trying a skin on changes the preview but not the saved character.
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), Not(HasSubstr("Hat_Top_001")));
    Screenshot("skins-unowned-preview");

    // The position is taken now because the first tap hides the button. The second tap then lands
    // on the same spot, as a hasty double tap would.
    const QPointF buy = CenterOf("buyForCoinsButton");
    TapAt(buy);
    TapAt(buy);
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    // Goes around the hidden button to show that the purchase itself refuses a skin that is
    // already owned. Only one price is taken in all: 1000 - 300 = 700.
    Window().BuySelectedPart();
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 700);
    // The body being worn joins the list along with the bought hat, and behind it.
    EXPECT_THAT(Owned(), ElementsAre("Hat_Top_001", "Body_Yellow_001"));
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), HasSubstr("Hat_Top_001"));
    EXPECT_EQ(Events("purchase_for_coins"), 1);
    EXPECT_EQ(FakeAnalytics::Instance().Parameters["purchase_for_coins"], R"({"mesh":"Hat_Top_001","price":300})");
    const SkinCell bought = Window().Cells().At(CellOf("Hat_Top_001"));
    EXPECT_FALSE(bought.Locked);
    EXPECT_TRUE(bought.Applied);

    // Counting starts after the purchase, so only the redraw caused by closing is seen.
    int redraws = 0;
    QObject::connect(&OwnedSkins::Instance(), &OwnedSkins::OnSkinChanged, [&] { ++redraws; });
    Tap("closeButton");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Events("shop"), 1);
}

TEST_F(SkinShopScreens, ClosingTellsThePreviewsEvenWithoutTheMenusCharacter) {
    Open(0, 0);
    // The step lets the destruction take effect. The assertion after it matters because with the
    // provider still there the test would prove nothing.
    MainMenuSkinProvider::Instance()->Destroy();
    Step();
    ASSERT_EQ(MainMenuSkinProvider::Instance(), nullptr);
    int redraws = 0;
    QObject::connect(&OwnedSkins::Instance(), &OwnedSkins::OnSkinChanged, [&] { ++redraws; });
    Tap("closeButton");
    EXPECT_EQ(redraws, 1);
}

TEST_F(SkinShopScreens, RefusesWhatTheWalletCannotPay) {
    // One gem short of the price of 80, with plenty of coins, so that coins taken in place of gems
    // would be noticed.
    Open(5000, 79);
    Tap("category10");
    TapSkin("Backpack_Jet_001");
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    EXPECT_TRUE(IsShown("buyForCrystalsButton"));
    EXPECT_EQ(TextOf("buyForCrystalsButton"), "80");
    EXPECT_FALSE(IsEnabled("buyForCrystalsButton"));
    Tap("buyForCrystalsButton");
    // The tap above meets a disabled button, so this direct call is what reaches the purchase's
    // own check of the wallet.
    Window().BuySelectedPart();
    EXPECT_THAT(log_.Warnings(), Contains(HasSubstr("Not enough currency to purchase an item.")));
    EXPECT_EQ(CurrencyManager::Instance().LoadGems(), 79);
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 5000);
    EXPECT_FALSE(OwnedSkins::IsPurchased("Backpack_Jet_001"));

    // The wallet grows while the window is open. The skin is tapped again before buying, and 80 -
    // 80 leaves no gems while the coins stay as they were.
    CurrencyManager::Instance().SaveGems(80);
    TapSkin("Backpack_Jet_001");
    Tap("buyForCrystalsButton");
    EXPECT_EQ(CurrencyManager::Instance().LoadGems(), 0);
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 5000);
    EXPECT_TRUE(OwnedSkins::IsPurchased("Backpack_Jet_001"));
}

TEST_F(SkinShopScreens, APreviewEndsWithAChangeOfSlotAndTurnsByDrag) {
    Open(1000, 0);
    Tap("category3");
    TapSkin("Hat_Cowboy_001");
    EXPECT_EQ(Worn("Hat"), "Hat_Cowboy_001");

    // Kept as a value, since the drag changes the rotation of the same object.
    const QQuaternion before = Window().Object().Find("Stage/Character")->LocalRotation();
    Drag(CenterOf("previewDrag"), CenterOf("previewDrag") + QPointF(120, 0));
    EXPECT_FALSE(qFuzzyCompare(Window().Object().Find("Stage/Character")->LocalRotation(), before));

    // Leaving the slot drops the unpaid hat: the character is bare-headed again, the buy button
    // goes, and the saved look never had the hat.
    Tap("category1");
    EXPECT_EQ(Worn("Hat"), "");
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), Not(HasSubstr("Hat_Cowboy_001")));
    EXPECT_TRUE(PropertyOf("category1", "selected").toBool());
    EXPECT_FALSE(PropertyOf("category3", "selected").toBool());
}

TEST_F(SkinShopScreens, ASkinOfThePassLeadsThereBeforeTheShopThatSellsItToo) {
    Open(5000, 500);
    Tap("category3");
    TapSkin("Hat_Wizard_001");
    EXPECT_EQ(Worn("Hat"), "Hat_Wizard_001");
    // The skin can be had in more than one place, but only the way to the pass may be shown.
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    EXPECT_FALSE(IsShown("buyForCrystalsButton"));
    EXPECT_FALSE(IsShown("getInShopButton"));
    EXPECT_FALSE(IsShown("getInDailyRewardButton"));
    Tap("getInBattlePassButton");
    Advance(0.5);
    EXPECT_TRUE(IsShown("passCard-premium-1"));
    // Called with the skin still selected, it must take neither coins nor gems for something the
    // pass gives out.
    Window().BuySelectedPart();
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 5000);
    EXPECT_EQ(CurrencyManager::Instance().LoadGems(), 500);
}

TEST_F(SkinShopScreens, TheWalletAndALaterLevelOfThePass) {
    Open(5000, 500);
    Screenshot("skins-wallet");
    Tap("category1");
    TapSkin("Glasses_Star_001");
    Tap("getInBattlePassButton");
    Advance(0.5);
    Screenshot("skins-in-the-pass");
    // Escape is pressed while the pass is open, and the next picture records where that leads.
    PressKey(Qt::Key_Escape);
    Advance(0.5);
    Screenshot("skins-in-the-pass-escape");
}

TEST_F(SkinShopScreens, ASkinGrantedElsewhereWhileOpenIsNeverPaidForAgain) {
    Open(1000, 0);
    Tap("category3");
    TapSkin("Hat_Top_001");
    ASSERT_TRUE(IsShown("buyForCoinsButton"));
    // Granted through OwnedSkins, which tells the open window: a step later the cell is unlocked
    // and the buy button is gone, with no coins spent.
    OwnedSkins::PurchaseSkin("Hat_Top_001");
    Step();
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    EXPECT_FALSE(Window().Cells().At(CellOf("Hat_Top_001")).Locked);
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 1000);

    // A cloud restore brings skins without an event: the button still shows, but the purchase changes nothing.
    TapSkin("Hat_Cap_001");
    ASSERT_TRUE(IsShown("buyForCoinsButton"));
    // Written straight to the save, past OwnedSkins, which is why the window hears nothing of it.
    PrefsManager::SetString(
        OwnedSkins::kSaveKey,
        R"({"Items":[{"MeshName":"Hat_Top_001","IsPurchased":true},{"MeshName":"Hat_Cap_001","IsPurchased":true}]})");
    Tap("buyForCoinsButton");
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), 1000);
    // Neither a second Hat_Cap_001 nor the body that a real purchase adds is in the list.
    EXPECT_THAT(Owned(), ElementsAre("Hat_Top_001", "Hat_Cap_001"));
}

TEST_F(SkinShopScreens, ANewPurchaseKeepsWhatTheStoredListHolds) {
    // Stored before the boot under a name that the catalogue need not know. Later purchases must
    // add to such a list and not rebuild it from known skins.
    PrefsManager::SetString(OwnedSkins::kSaveKey, R"({"Items":[{"MeshName":"RetiredSkin","IsPurchased":true}]})");
    Open(1000, 0);
    OwnedSkins::PurchaseSkin("Glasses_Round_001");
    Tap("category3");
    TapSkin("Hat_Top_001");
    Tap("buyForCoinsButton");
    // The order is that of arrival: the stored entry, the grant, the bought hat, and then the body
    // that came with it.
    EXPECT_THAT(Owned(), ElementsAre("RetiredSkin", "Glasses_Round_001", "Hat_Top_001", "Body_Yellow_001"));
}

TEST_F(SkinShopScreens, AFirstOpeningStoresTheDefaultLookAndABodyIsAlwaysOwned) {
    Boot();
    // Deleted after the boot, so that opening the window is what has to write the default look.
    App().Get<Preferences>().DeleteKey(CharacterSkinSaver::kSaveKey);
    Tap("skinsButton");
    ASSERT_TRUE(CharacterSkinSaver::HasSave());
    EXPECT_EQ(CharacterSkinSaver::LoadJson(), CharacterSkinSaver::DefaultSave());
    Tap("category4");
    // In the body slot cell 0 is a real skin. It is unlocked although nothing was bought.
    EXPECT_FALSE(Window().Cells().At(0).Locked);
    EXPECT_TRUE(Window().Cells().At(0).Applied);
}

TEST_F(SkinShopScreens, OwnedSkinsAndTheNoneCellAreWornAndSavedAtOnce) {
    // Owned before the window opens and with an empty wallet, so wearing it cannot depend on
    // paying.
    OwnedSkins::PurchaseSkin("Hat_Top_001");
    Open(0, 0);
    Tap("category3");
    EXPECT_FALSE(Window().Cells().At(CellOf("Hat_Top_001")).Locked);
    TapSkin("Hat_Top_001");
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), HasSubstr("Hat_Top_001"));
    EXPECT_FALSE(IsShown("buyForCoinsButton"));
    // The none cell takes the hat off and saves that at once, without a button to confirm it.
    Tap("skin0");
    EXPECT_EQ(Worn("Hat"), "");
    EXPECT_THAT(CharacterSkinSaver::LoadJson().toStdString(), Not(HasSubstr("Hat_Top_001")));

    // A full-body skin that is neither sold nor owned nor offered elsewhere, such as in the pass, has no cell.
    Tap("category11");
    const int cells = Window().Cells().Count();
    const auto& variants = Window().Parts().at(static_cast<int>(PartType::FullBody)).Variants;
    // The 1 is the none cell. With two skins for sale and one more in the pass, 1 + 3 = 4 cells
    // are expected. Owned skins need no term, as only a hat was bought here.
    EXPECT_EQ(cells, 1 + std::ranges::count_if(variants, [](const Variant& variant) {
                         return variant.CanBePurchased || BattlePassManager::Instance().IsInBattlePass(variant.Name);
                     }));
}

}  // namespace
}  // namespace zovu::client
