/*
 * Checks the Steal interface as it is laid out on screen: the currency bar, the timers of the
 * guaranteed spawns, the captions of the side buttons and the labels over the memes. Balances are
 * changed through their managers and timers through the simulation frame, after which the tests
 * compare texts or rectangles in the window. The layout tests rely on item geometry, so they need
 * the game to advance after a change of language or viewpoint.
 */
#include <QQuickItem>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/tutorial/TutorialState.h"
#include "client/views/toasts/GameNotificationsView.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/ui/GameWindow.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

using StealHudTest = StealWorldTest;

TEST_F(StealHudTest, FollowsTheBalancesAndTheGuaranteedSpawns) {
    PlaySteal();
    EXPECT_EQ(TextOf("cashCounter"), "$500");

    Store().SetBalance(1500);
    Store().SetRebirthCount(3);
    CurrencyManager::Instance().SaveCoins(20);
    CurrencyManager::Instance().SaveGems(7);
    EXPECT_EQ(TextOf("StealCurrencyBar"), "$1.5K 3 20 7");

    // The timers count upwards. Half a second later they stand near 240.4 and 774.4, and the
    // expected 00:59 and 02:05 fit periods of 300 and 900 s with the fraction dropped.
    auto& timer = Frame().GetOrAddSingleton<PlunderpopSpawnTimer>();
    timer.LegendaryTime = 239.9_fx;
    timer.MythicTime = 773.9_fx;
    Advance(0.5);
    EXPECT_EQ(TextOf("GuaranteedSpawnView"), "Legendary in 00:59 Mythic in 02:05");
}

TEST_F(StealHudTest, TheBarEndsWithTheRewardCrystalsOnceTheirBalanceIsKnown) {
    PlaySteal();
    reward::CrystalBalanceSO& balance = reward::AdsRewardServices::Instance().Balance();
    EXPECT_FALSE(IsShown("StealCurrencyBar/crystalCounter"));

    struct Case {
        const char* Language;
        float Balance;
        QString Shown;
    };
    // At most two decimals are shown, without trailing zeros or thousands separators, and Russian
    // uses a comma. The float 2.675f is really about 2.67499995, so rounding its exact value would
    // give 2.67 instead of the expected 2.68.
    const Case cases[] = {{"en", 12.5f, "12.5"}, {"en", 3.456f, "3.46"}, {"en", 2.675f, "2.68"},   {"en", 7, "7"},
                          {"en", 0.004f, "0"},   {"ru", 2.675f, "2,68"}, {"ru", 1234.1f, "1234,1"}};
    for (const Case& c : cases) {
        Localization::Instance().SetLanguage(c.Language);
        balance.SetCurrentBalance(c.Balance);
        Step();
        EXPECT_EQ(TextOf("StealCurrencyBar/crystalCounter"), c.Shown) << c.Language << " " << c.Balance;
    }
    const QRectF gems = GameWindow::Instance().AreaOf(&Item("StealCurrencyBar/gemCounter"));
    const QRectF crystals = GameWindow::Instance().AreaOf(&Item("StealCurrencyBar/crystalCounter"));
    EXPECT_GT(crystals.left(), gems.right()) << "the crystals end the bar";
    EXPECT_EQ(Item("StealCurrencyBar/crystalCounter/icon").property("name").toString(), "crystal");
    // An empty balance means unknown and hides the counter, unlike a balance of 0, which is shown.
    balance.SetCurrentBalance(std::nullopt);
    Step();
    EXPECT_FALSE(IsShown("StealCurrencyBar/crystalCounter"));
}

TEST_F(StealHudTest, TheCaptionsOfTheSideButtonsKeepTheirSizeInEveryLanguage) {
    PlaySteal();
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        Localization::Instance().SetLanguage(language);
        Step(2);
        for (const char* button : {"RebirthButton", "InGameShopButtonView", "MemesCollectionsButtonView"}) {
            const QQuickItem& caption = Item(QString(button) + "/caption");
            // The implicit width is what the text asks for by itself, so a smaller actual width
            // means that the caption was squeezed.
            EXPECT_GE(caption.width(), caption.implicitWidth()) << button << " shrinks its caption";
            EXPECT_GE(GameWindow::Instance().AreaOf(const_cast<QQuickItem*>(&caption)).left(), 0);
        }
    }
}

TEST_F(StealHudTest, TheLabelsOfTheWorldGiveWayToTheLinesAndButtonsOfTheInterface) {
    // The tutorial's line is glass, which lets the labels show through: the price of a meme matters more then.
    PrefsManager::SetInt(TutorialState::CompletedKey("Steal"), 0);
    // SetUp has marked the tutorial as completed. The line above takes that back before the match
    // starts, so the hint is on screen for the overlap checks.
    PlaySteal();
    const Rival& rival = AddRival({{0, kTortoise},
                                   {1, "PinguinoToastino"},
                                   {2, "RiccioFragolino"},
                                   {3, "WalrussoWafflini"},
                                   {4, "RhinoConoGelato"},
                                   {5, "YetinoFrigorino"},
                                   {6, "GattoSaturnato"},
                                   {7, "KrakenoCapitano"}});
    Put(rival.Slot, {0, 0.1f, -40});
    int seen = 0;
    for (int slot = 0; slot < 8; ++slot) {
        // Raised anew for every slot, so that there is a toast for the labels to collide with.
        GameNotificationsView::Instance()->ShowNotification(Term("Toast.ItemStolen").With("MemeName", "Tortosini"));
        Face(ItemIn(rival.Slot, slot));
        ASSERT_EQ(AreasShown("tutorialHint").size(), 1);
        const std::vector<QRectF> labels = AreasShown("itemTag");
        seen += static_cast<int>(labels.size());
        for (const char* control : {"toastPill", "caption", "weaponBar", "weaponHint"}) {
            for (const QRectF& area : AreasShown(control)) {
                for (const QRectF& label : labels) {
                    // Rectangles that do not meet give an empty intersection, whose area is 0.
                    const QRectF common = label & area;
                    // Less than a fifth of a label may be covered: for a label of 100 by 40 the
                    // overlap must stay below 800.
                    EXPECT_LT(common.width() * common.height(), 0.2 * label.width() * label.height())
                        << control << " before slot " << slot;
                }
            }
        }
    }
    // Without this the overlap checks could pass simply because no labels were shown.
    EXPECT_GT(seen, 4);
}

TEST_F(StealHudTest, AMemesLabelSlidesAlongTheEdgeOfTheScreenRatherThanBeCut) {
    PlaySteal();
    const Rival& rival = AddRival({{0, kTortoise}, {1, "PinguinoToastino"}, {2, "RiccioFragolino"}});
    Put(rival.Slot, {0, 0.1f, -40});
    const SceneObject& base = ViewOf(BaseOf(rival.Slot));
    // The memes stand to the right of the one in front, at the edge of the view.
    for (const float yaw : {150.f, 160.f, 200.f, 210.f}) {
        SCOPED_TRACE(yaw);
        // The yaw is added to that of the base, measured from the way out, so 180 would look
        // straight in. The four angles look 20 and 30 degrees to either side of that.
        Teleport(base.ToWorld({0, 0.1f, -4}), EulerAngles(base.Rotation()).y() + yaw);
        Advance(0.8);
        const QRectF screen({}, GameWindow::Instance().Size());
        const std::vector<QRectF> labels = AreasShown("itemTag");
        // An empty list would skip the loop below and prove nothing.
        EXPECT_FALSE(labels.empty());
        for (const QRectF& label : labels) EXPECT_TRUE(screen.contains(label)) << label.left() << " " << label.right();
    }
}

}  // namespace
}  // namespace zovu::client
