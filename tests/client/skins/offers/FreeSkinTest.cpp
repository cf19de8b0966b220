/*
 * Checks the menu's free skin, which is paid for by watching an ad, from the offer through the
 * grant to wearing it. FreeSkinManager names the offer, FakeAdNetwork decides how the ad ends, and
 * OwnedSkins and CharacterSkinSaver show what was granted and what was put on. Ad availability,
 * removed ads and skins already owned are set before the menu boots, so that the first offer is
 * made under those conditions.
 */
#include "client/ads/Ads.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/offers/FreeSkinManager.h"
#include "client/skins/offers/RandomFreeSkinSelector.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::client {
namespace {

using services::FakeAdNetwork;

class FreeSkinTest : public GameTest {
protected:
    // An empty name stands for no offer.
    static QString Offer() {
        const VariantData* skin = FreeSkinManager::Instance()->CurrentFreeSkin();
        return skin ? skin->SkinName : QString();
    }

    // Leaves the spared skin as the only one that an ad can still unlock, which makes the next
    // offer predictable.
    static void OwnAllAdSkinsBut(const QString& spared) {
        for (const VariantData* skin : RandomFreeSkinSelector::GetUnpurchasedItems(PartDatabase::Instance())) {
            if (skin->IsAdUnlockable && skin->SkinName != spared) OwnedSkins::PurchaseSkin(skin->SkinName);
        }
    }

    void OpenMenu() {
        Boot();
        Advance(0.4);
    }
};

TEST_F(FreeSkinTest, OnlyAWatchedAdGrantsTheSkinWhichCanThenBeWorn) {
    OpenMenu();
    const QString skin = Offer();
    auto& ads = FakeAdNetwork::Instance();
    // An ad that is skipped and one that fails to display must both grant nothing. The second pass
    // taps the same button, so the offer also has to survive the first.
    for (const auto endEarly : {&FakeAdNetwork::Skip, &FakeAdNetwork::FailToDisplay}) {
        Tap("freeSkinAdButton");
        (ads.*endEarly)();
        Step(3);
        EXPECT_FALSE(OwnedSkins::IsPurchased(skin));
    }

    Tap("freeSkinAdButton");
    ads.Finish();
    Advance(0.4);
    // Exactly one item proves that the two ads that ended early left nothing behind in the list.
    EXPECT_EQ(OwnedSkins::GetPurchasedItemsData().Items.size(), 1);
    EXPECT_TRUE(OwnedSkins::IsPurchased(skin));
    EXPECT_THAT(Offer(), testing::AllOf(testing::Ne(skin), testing::Ne("")));
    EXPECT_FALSE(IsShown("freeSkinAdButton"));
    // Owning is not wearing: the saved character changes only with the tap on the apply button
    // below.
    EXPECT_FALSE(CharacterSkinSaver::LoadJson().contains(skin));

    Tap("UIFreeSkinSuccessModal/applyButton");
    EXPECT_TRUE(CharacterSkinSaver::LoadJson().contains(skin));
    Tap("thanksButton");
    Tap("freeSkinButton");
    EXPECT_TRUE(IsShown("freeSkinAdButton"));
}

TEST_F(FreeSkinTest, TheOfferMovesOnOnlyWhenItsOwnSkinIsGrantedElsewhere) {
    OpenMenu();
    const QString skin = Offer();
    OwnedSkins::PurchaseSkin("Hat_Crown_001");
    EXPECT_EQ(Offer(), skin);
    OwnedSkins::PurchaseSkin(skin);
    EXPECT_THAT(Offer(), testing::AllOf(testing::Ne(skin), testing::Ne("")));
}

TEST_F(FreeSkinTest, TheLastSkinTakesTheButtonAlongAndNeedsNoAdOnceAdsAreRemoved) {
    // With this saved, the tap below grants the skin without any call to Finish.
    Ads::SavePurchaseData(true);
    OwnAllAdSkinsBut("Hat_Cap_001");
    OpenMenu();
    Tap("freeSkinAdButton");
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Cap_001"));
    EXPECT_FALSE(IsShown("freeSkinButton"));

    Reboot();
    // A purchase is what moves the offer on, so one is made here to show that it brings no button
    // back when no skin is left to offer.
    OwnedSkins::PurchaseSkin("Hat_Crown_001");
    Step();
    EXPECT_EQ(Offer(), "");
    EXPECT_FALSE(IsShown("freeSkinButton"));
    EXPECT_FALSE(IsShown("freeSkinAdButton"));
}

TEST_F(FreeSkinTest, NothingIsOfferedUntilAnAdIsReady) {
    auto& ads = FakeAdNetwork::Instance();
    // Set before the menu boots, so that it starts without an ad.
    ads.HasAds = false;
    OpenMenu();
    EXPECT_FALSE(IsShown("freeSkinButton"));
    EXPECT_FALSE(IsShown("freeSkinAdButton"));

    ads.HasAds = true;
    // The load is requested by hand once ads exist, and the offer must then appear without a
    // restart.
    ads.Load(services::AdFormat::Rewarded, {});
    Step(3);
    EXPECT_TRUE(IsShown("freeSkinAdButton"));
}

using FreeSkinScreens = FreeSkinTest;

TEST_F(FreeSkinScreens, OfferAndPrize) {
    OpenMenu();
    Screenshot("free-skin-offer");
    Tap("freeSkinAdButton");
    FakeAdNetwork::Instance().Finish();
    Screenshot("free-skin-received");
    Tap("UIFreeSkinSuccessModal/applyButton");
    Screenshot("free-skin-worn");
    Tap("thanksButton");
    Screenshot("free-skin-button");
}

}  // namespace
}  // namespace zovu::client
