/*
 * Drives the battle pass window inside the running game: tests store a progress string, boot, tap
 * items by their object names and compare the screen with the manager, the balances and the
 * preferences file. The window opens by itself when a claimable reward waits in a running season,
 * so the stored XP, premium flag and claimed IDs decide whether a test starts with it shown or has
 * to tap passButton. A changed season must be written before BootWith, so that the game loads it.
 */
#include <QFile>

#include "client/reward/windows/menu/AdsRewardCrystalsView.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/battlepass/UIBattlePass.h"
#include "client/shop/battlepass/UIButtonBattlePass.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/shop/screen/ShopTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using testing::HasSubstr;

/// The shipped season: tiers at 0, 50, 103, 159 ... XP; free-1 gives 50 coins, free-3 75 coins, premium-1 a hat.
class BattlePassWindowTest : public ShopTestBase {
protected:
    // Reads the preferences file anew, so it tells what has been written apart from what the
    // running game only holds in memory.
    static Preferences Disk() { return Preferences(App().DataPath("preferences.json")); }

    // The progress has to be stored before Boot, and the 1.5 seconds afterwards are the time in
    // which the window may open by itself.
    void BootWith(const char* progress) {
        App().Get<Preferences>().SetString("BattlePassProgress", progress);
        Boot();
        Advance(1.5);
    }

    // Replaces every occurrence of the bytes. A text that is not found leaves the season
    // unchanged, so the pattern must match the shipped file down to its spaces and quotes.
    void ChangeSeason(const QByteArray& from, const QByteArray& to) {
        QFile season(ContentPath(BattlePassDatabase::kPath));
        ASSERT_TRUE(season.open(QIODevice::ReadOnly));
        WriteContent(BattlePassDatabase::kPath, season.readAll().replace(from, to));
    }

    // Finds the window while it is closed too, but needs a booted scene, since the result is
    // dereferenced unchecked.
    static UIBattlePass& Window() { return *FindComponent<UIBattlePass>(Inactive::Include); }
    bool WindowShown() { return IsShown("passCurrentLevelXP"); }
};

TEST_F(BattlePassWindowTest, FreeRewardsAreClaimedOnceEachWithTheirCoinsFlying) {
    BootWith(R"({"battlePassID":"season-1","currentXP":128,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    ASSERT_TRUE(WindowShown()) << "rewards wait, so it opened by itself";
    EXPECT_TRUE(IsShown("passBadge"));
    // 128 XP lies in level 3, which runs from 103 to 159: 128 - 103 = 25 gained of 56. Progress
    // below is the same in levels, 3 and 25/56.
    EXPECT_EQ(TextOf("passCurrentLevelXP"), "25 / 56");
    EXPECT_EQ(TextOf("passNextLevel"), "4");
    EXPECT_NEAR(Window().Progress(), 3 + 25.0 / 56, 1e-9);
    // Without premium, no premium card offers its claim, reached or not.
    EXPECT_FALSE(IsShown("passClaim-premium-1"));
    EXPECT_TRUE(IsShown("passBuyPremium"));
    EXPECT_FALSE(IsShown("passClaim-free-4")) << "not reached";

    Tap("passClaim-free-1");
    Advance(0.3);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Window().FlyOutCount(), 1);
    EXPECT_TRUE(IsShown("passReceived-free-1"));
    EXPECT_FALSE(IsShown("passClaim-free-1"));
    // The claim and its coins reached the disk together.
    EXPECT_EQ(Disk().GetInt("Coins"), 50);
    EXPECT_THAT(Disk().GetString("BattlePassProgress").toStdString(), HasSubstr(R"("free-1")"));

    // Two taps within a frame take the reward once.
    const QPointF claim = CenterOf("passClaim-free-3");
    // The point is taken before the first tap, so the second lands on the same spot even if the
    // button has gone. Free-3 adds its 75 coins to the 50 once; a second grant would show as 200.
    TapAt(claim);
    TapAt(claim);
    Advance(0.3);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(Window().FlyOutCount(), 2);
    EXPECT_FALSE(BattlePassManager::Instance().ClaimReward("free-3"));

    EXPECT_EQ(IsShown("passBadge"), BattlePassManager::Instance().HasUnclaimedFreeRewards());
    // After the reboot both the coins and the claim come from the save, so neither may have lived
    // in memory alone.
    Reboot();
    Advance(1.5);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(BattlePassManager::Instance().GetRewardStatus("free-3"), RewardStatus::Received);
}

TEST_F(BattlePassWindowTest, PremiumIsBoughtInTheShopAtItsCardAndThenClaimed) {
    // 60 XP reaches the tiers at 0 and 50, whose free rewards are both claimed already, so only
    // premium ones are left.
    BootWith(
        R"({"battlePassID":"season-1","currentXP":60,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    EXPECT_FALSE(WindowShown()) << "premium rewards do not count without the pass";
    EXPECT_FALSE(IsShown("passBadge"));
    Tap("passButton");
    Advance(0.5);
    ASSERT_TRUE(WindowShown());
    // This button does not buy: it closes the window and opens the shop at the season's product,
    // whose ID is premium_pass followed by the season's ID.
    Tap("passBuyPremium");
    Advance(0.5);
    EXPECT_FALSE(WindowShown());
    EXPECT_TRUE(IsInSight("buy-premium_pass.season-1")) << "the shop opened at the pass's card";
    Buy("premium_pass.season-1");
    TakeDialog();
    EXPECT_TRUE(BattlePassManager::Instance().HasPremiumPass());
    Tap("UIShop/closeButton");
    Advance(0.5);
    Tap("passButton");
    Advance(0.5);
    ASSERT_TRUE(WindowShown());
    EXPECT_FALSE(IsShown("passBuyPremium"));
    // Premium-1 and premium-2 were reached long ago, so the purchase alone brings the badge back,
    // without new XP.
    EXPECT_TRUE(IsShown("passBadge"));

    Tap("passClaim-premium-1");  // the wizard's hat
    Advance(0.5);
    EXPECT_TRUE(OwnedSkins::IsPurchased("Hat_Wizard_001"));
    EXPECT_TRUE(IsShown("SkinApplyView/claimButton"));
    Tap("SkinApplyView/claimButton");
    Advance(0.3);
    EXPECT_TRUE(IsShown("SkinApplyView/claimButton")) << "the claim leaves the window up";
    Tap("SkinApplyView/closeButton");
    Advance(0.3);
    Tap("passClaim-premium-2");
    Advance(0.3);
    // The 15 gems are premium-2's. Both reached premium rewards are now taken, so the badge has
    // nothing left to announce.
    EXPECT_EQ(Gems(), 15);
    EXPECT_FALSE(IsShown("passBadge"));
    RestartApplication();
    EXPECT_TRUE(BattlePassManager::Instance().HasPremiumPass());
    EXPECT_EQ(BattlePassManager::Instance().GetRewardStatus("premium-1"), RewardStatus::Received);
}

TEST_F(BattlePassWindowTest, OpenedForASkinTheRowsShowItsLevel) {
    BootWith(R"({"battlePassID":"season-1","currentXP":0,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    // The skins of the first and of the last level that has one.
    const BattlePassManager& manager = BattlePassManager::Instance();
    std::vector<std::pair<QString, QString>> levelSkins;  // skin, card
    for (const BattlePassTier& tier : manager.Tiers()) {
        // Free comes before premium within a tier, and tiers keep their order, so the front and
        // the back of the list are the lowest and the highest level with a skin.
        for (const auto& reward : {tier.FreeReward, tier.PremiumReward}) {
            if (reward && reward->Type == RewardType::Skin) levelSkins.emplace_back(reward->Name, reward->ID);
        }
    }
    ASSERT_GE(levelSkins.size(), 2u);
    // Going to the last, the first and the last again moves the rows both ways while the window
    // stays open. Rows placed only at the first opening would fail the second pass.
    for (const auto& [skin, card] : {levelSkins.back(), levelSkins.front(), levelSkins.back()}) {
        Window().OpenAtLevel(manager.LevelOfSkin(skin));
        Advance(0.5);
        EXPECT_TRUE(IsInSight("passCard-" + card)) << skin.toStdString();
    }
    // Levels count from 1, so 0 can stand for a skin that the pass does not hold.
    EXPECT_EQ(manager.LevelOfSkin("NoSuchSkin"), 0);
}

TEST_F(BattlePassWindowTest, ARewardGotElsewhereShowsWhatItIsAsOwnedAndReceived) {
    // The wizard's hat from the starter pack and the "Cool" emoji from a chest are the pass's premium-1 and free-2.
    App().Get<Preferences>().SetString("PurchasedItems",
                                       R"({"Items":[{"MeshName":"Hat_Wizard_001","IsPurchased":true}]})");
    App().Get<Preferences>().SetString("PurchasedEmojies", R"({"Items":[{"name":"Cool"}]})");
    // With premium, 60 XP reaches four cards: free-1 is claimed, premium-1 and free-2 are owned,
    // and premium-2 alone still waits.
    BootWith(R"({"battlePassID":"season-1","currentXP":60,"hasPremiumPass":true,"claimedRewardIDs":["free-1"]})");
    ASSERT_TRUE(WindowShown()) << "premium-2's gems wait";

    // Cards are indexed from 0 while reward IDs count from 1, so premium-1 is at 0 and free-2 at
    // 1.
    const BattlePassCell hat = Window().PremiumCards().At(0);
    const BattlePassCell emoji = Window().FreeCards().At(1);
    EXPECT_EQ(hat.Model, PartDatabase::Instance().IconOf("Hat_Wizard_001"));
    EXPECT_TRUE(emoji.IsEmoji);
    EXPECT_FALSE(emoji.Model.isEmpty());
    for (const QString id : {"premium-1", "free-2"}) {
        EXPECT_TRUE(IsShown("passOwned-" + id)) << qPrintable(id);
        EXPECT_TRUE(IsShown("passReceived-" + id)) << qPrintable(id);
        EXPECT_FALSE(IsShown("passClaim-" + id)) << qPrintable(id);
    }
    EXPECT_FALSE(IsShown("passOwned-free-1")) << "claimed here, not got elsewhere";
    EXPECT_TRUE(IsShown("passReceived-free-1"));

    // Once premium-2 is taken, nothing waits: the badge goes, and the owned cards still cannot be claimed.
    Tap("passClaim-premium-2");
    Advance(0.3);
    EXPECT_FALSE(IsShown("passBadge"));
    EXPECT_FALSE(BattlePassManager::Instance().HasUnclaimedRewards());
    // Called directly, because an owned card shows no button to tap. GetRewardStatus tells of
    // claims made here, while the card's received mark covers ownership from elsewhere as well, so
    // the two differ for this hat.
    Window().Claim("premium-1");
    EXPECT_NE(BattlePassManager::Instance().GetRewardStatus("premium-1"), RewardStatus::Received) << "never claimed";
}

TEST_F(BattlePassWindowTest, ANewSeasonStartsAfresh) {
    // The saved progress keeps the old season's ID, so its 2000 XP, premium pass and claim must
    // all be left behind. The level then starts at 0 of the 50 XP that the second tier needs.
    ChangeSeason("\"season-1\"", "\"season-2\"");
    BootWith(R"({"battlePassID":"season-1","currentXP":2000,"hasPremiumPass":true,"claimedRewardIDs":["free-1"]})");
    ASSERT_TRUE(WindowShown()) << "the new season's first reward waits";
    EXPECT_EQ(TextOf("passCurrentLevelXP"), "0 / 50");
    EXPECT_TRUE(IsShown("passClaim-free-1"));
    EXPECT_TRUE(IsShown("passBuyPremium"));
    EXPECT_EQ(TextOf("seasonLevel"), "1");
}

TEST_F(BattlePassWindowTest, AnEndedSeasonOpensOnlyFromItsButtonAndSellsNoPremium) {
    // With the end in the past, the 400 XP and its unclaimed rewards no longer open the window,
    // and the countdown stops at zero instead of going negative.
    ChangeSeason("\"EndDate\": \"2027-01-25\"", "\"EndDate\": \"2001-01-01\"");
    BootWith(R"({"battlePassID":"season-1","currentXP":400,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    EXPECT_FALSE(WindowShown()) << "an ended season does not open by itself";
    EXPECT_FALSE(IsShown("seasonInfo"));
    Tap("passButton");
    Advance(0.5);
    ASSERT_TRUE(WindowShown());
    EXPECT_FALSE(IsShown("passBuyPremium")) << "the shop no longer sells it";
    EXPECT_EQ(TextOf("passEndSeason"), "Ends in 0 d 0 h");
}

TEST_F(BattlePassWindowTest, TheSeasonPanelGreysTheMaximumAndSpreadsItsTicksEvenly) {
    BootWith(
        R"({"battlePassID":"season-1","currentXP":70,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    const auto& button = *FindComponent<UIButtonBattlePass>(Inactive::Include);
    // 70 XP is 20 into the level from 50 to 103, which is 53 long. The colour starts at the slash,
    // so the gained part keeps the label's own colour.
    EXPECT_EQ(button.LevelProgressText().Markup(), "20<#557190>/53");
    EXPECT_EQ(TextOf("seasonLevel"), "2");

    // Each mark stands in the middle of its quarter of the bar.
    QQuickItem& row = Item("tickContainer");
    std::vector<const QQuickItem*> ticks;
    for (const QQuickItem* child : row.childItems()) {
        // Only children named as ticks count; anything else in the row would upset both the number
        // and the positions.
        if (child->objectName().startsWith("tick")) ticks.push_back(child);
    }
    ASSERT_EQ(ticks.size(), 4u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // In a row 200 wide the centres are 25, 75, 125 and 175, each with a tolerance of one
        // unit.
        EXPECT_NEAR(ticks[i]->x() + ticks[i]->width() / 2, row.width() / 4 * (double(i) + 0.5), 1.0) << i;
    }
    // The margin drops its fraction: 125 / 4 / 2 - 2 = 13.6, and 90 / 4 / 2 - 1.5 = 9.75.
    EXPECT_EQ(button.LayoutGroupPadding(125, 4), 13);
    // The second argument is the mark's width, and half of it is taken off: a width of 3 gives the
    // 1.5 in the sum above.
    EXPECT_EQ(button.LayoutGroupPadding(90, 3), 9);

    RestartApplication();
    // 100000 XP is past the last tier, so there is no next level to measure against: the label
    // says MAX and the progress text is empty.
    BootWith(R"({"battlePassID":"season-1","currentXP":100000,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    const auto& atTheTop = *FindComponent<UIButtonBattlePass>(Inactive::Include);
    EXPECT_EQ(atTheTop.LevelText().Markup(), "<size=60%>MAX");
    EXPECT_EQ(atTheTop.LevelProgressText().Markup(), "");
}

TEST_F(BattlePassWindowTest, TheCalendarsAndThePasssButtonsStandClearOfTheMenuAtEveryWidth) {
    BootWith(
        R"({"battlePassID":"season-1","currentXP":60,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    ASSERT_FALSE(WindowShown());
    // A balance of five digits, beyond the largest withdrawal, as a signed-in player of the reward feature may have.
    FindComponent<reward::windows::AdsRewardCrystalsView>(Inactive::Include)->Refresh(99999.99f);
    const std::vector<QString> others{"coinCounter",    "gemCounter", "shopButton",    "skinsButton",
                                      "crystalCounter", "playButton", "settingsButton"};
    // Three shapes are covered, 4:3, 16:9 at two sizes and about 21:9, since items anchored to
    // different edges come closest in the narrow ones.
    for (const QSize size : {QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1080)}) {
        ResizeWindow(size);
        Advance(0.2);
        // An item without an area on screen would be compared with nothing, so the counter with
        // its long balance is first shown to be there.
        ASSERT_EQ(AreasShown("crystalCounter").size(), 1u);
        for (const QString& ours : {QString("dailyButton"), QString("passButton")}) {
            ASSERT_EQ(AreasShown(ours).size(), 1u);
            const QRectF area = AreasShown(ours).front();
            for (const QString& other : others) {
                for (const QRectF& theirs : AreasShown(other)) {
                    EXPECT_FALSE(area.intersects(theirs)) << qPrintable(ours) << " meets " << qPrintable(other)
                                                          << " at " << size.width() << "x" << size.height();
                }
            }
        }
        // The two buttons are not in the list of others, so they are compared with each other
        // here.
        EXPECT_FALSE(AreasShown("dailyButton").front().intersects(AreasShown("passButton").front()));
    }
}

}  // namespace
}  // namespace zovu::client
