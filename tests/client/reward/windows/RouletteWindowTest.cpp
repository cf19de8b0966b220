/*
 * Checks the balance roulette from the draw to the payout, with scripted ads, sign-in and HTTP
 * answers. Opening the window draws eight prizes and the winning slot from the crystal pool, the
 * spin brings the strip to that slot, and its end pays the coins and moves the crystals from the
 * pool to the balance shown. A rewarded ad raises the prizes already drawn, at whatever moment its
 * answer comes. The tests share the stored pool, the server balance and Random, so they set these
 * before they open the window. Most of the waiting is 11 seconds, which outlasts a spin.
 */
#include <QQuickItem>
#include <limits>

#include <gmock/gmock.h>

#include "client/ads/AdProviderLocator.h"
#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/World.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using Prize = RoulettePrize;

/// An ad source whose readiness a test sets, and which remembers what it was asked to show.
class ScriptedAdSource final : public IAdProvider {
public:
    bool CanEarnMore() const override { return true; }
    bool IsClickBlocked() const override { return false; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return Ready; }
    float InterstitialCooldownRemaining() const override { return 0; }
    void ShowInterstitial() override {}
    /// As a real source, it has no other ad ready while this one is on screen.
    void ShowRewarded(const QString& placement) override {
        // The placement is kept so that a test can see both how often an ad was asked for and from
        // where.
        Shown << placement;
        Ready = false;
    }

    bool Ready = true;
    QStringList Shown;
};

/// The game's balance roulette over the reward services, with a known balance and pool.
class BalanceRouletteWindowTest : public UiTest {
protected:
    // The fakes are provided before the reward windows are built, so that the windows meet them
    // from the start. The ad source and the balance follow once the first steps have run.
    BalanceRouletteWindowTest() : http_(services::FakeHttpClient::Provide()) {
        services::FakeSignIn::Provide();
        services::FakeAnalytics::Provide();
        services_ = &ProvideRewardWindows();
        Step(3);
        AdProviderLocator::SetInstance(&ads_);
        SetBalance(100, 47.9f);
    }
    // The locator holds a plain pointer to a member of this fixture, so it is cleared before that
    // member is destroyed.
    ~BalanceRouletteWindowTest() override { AdProviderLocator::SetInstance(nullptr); }

    CrystalBalanceSO& Balance() { return services_->Balance(); }
    RouletteWindowController& Roulette() { return *FindComponent<RouletteWindowController>(Inactive::Include); }
    RouletteWindowView& View() { return *Roulette().view(); }
    // Returns a copy, so a prize read before a charge keeps its old amounts. An index outside the
    // rewards, a negative one included, makes at() throw instead of reading past the end.
    Prize Won() { return Roulette().Rewards().at(static_cast<std::size_t>(Roulette().DropRewardIndex())); }

    void SetBalance(float server, float pool) {
        // The pool is stored first, so that it is already the new one when the balance is set.
        PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, pool);
        Balance().SetCurrentBalance(server);
    }

    void Open() {
        Roulette().Show();
        Advance(1);
    }

    /// What the cell under the pointer reads, once the strip has stopped.
    QString PointedCell() {
        // The position is counted in cells, so rounding it gives the number of the nearest cell:
        // 28.9 reads rouletteCell29.
        return TextOf("rouletteCell" + QString::number(static_cast<int>(std::lround(View().Position()))));
    }

    /// The cell that the window draws under its pointer, by where it stands on the screen.
    int CellUnderPointer() {
        // Measures the drawn items and does not ask the view for its position, so it can confirm
        // that position independently.
        const double x = CenterOf("roulettePointer").x();
        for (QQuickItem* cell : Item("rouletteStrip").property("contentItem").value<QQuickItem*>()->childItems()) {
            const QRectF area = cell->mapRectToScene(cell->boundingRect());
            // The left edge belongs to a cell and the right edge does not, so a pointer on the
            // border of two cells is counted for one alone. Other children of the strip are passed
            // over by name.
            if (cell->objectName().startsWith("rouletteCell") && area.left() <= x && x < area.right())
                return cell->objectName().mid(QString("rouletteCell").size()).toInt();
        }
        // No cell lies under the pointer. As real cells count from 0, a comparison with an earlier
        // cell fails on this value.
        return -1;
    }

    // Builds the text in the order in which a cell shows it, crystals before coins, and leaves out
    // a part that is zero. A prize of 10 coins and 45 crystals gives "45 10", and one of 10 coins
    // alone gives "10".
    static QString CellText(const Prize& prize) {
        QStringList parts;
        if (prize.Crystals > 0) parts << QString::number(prize.Crystals);
        if (prize.Coins > 0) parts << QString::number(prize.Coins);
        return parts.join(' ');
    }

    void Charge(float serverBalance, float pool, services::AdFormat type = services::AdFormat::Rewarded) {
        // The new figures are in place before the signal goes out, because the roulette reads the
        // pool when it hears of the ad.
        SetBalance(serverBalance, pool);
        emit AdRevenueTracker::Instance() -> OnAdRewarded(type);
        Step();
    }

    services::FakeHttpClient& http_;
    AdsRewardServices* services_;
    ScriptedAdSource ads_;
};

TEST_F(BalanceRouletteWindowTest, EveryDrawKeepsTheWinningPrizeWithinThePoolInStepsOfTheMultiple) {
    const RouletteWindowController& roulette = Roulette();
    const std::vector<int> table = roulette.Config().additionalCoinsRewards;
    const auto isTableCoins = [&](int coins) { return std::ranges::find(table, coins) != table.end(); };
    // The pools cover one with many multiples of 5, two that hold none, and one that holds exactly
    // a single multiple.
    for (const int pool : {47, 3, 0, 5}) {
        std::set<int> winningCrystals;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            Random::Seed(seed);
            std::vector<Prize> rewards(8);
            // The draw is called directly with no window open, so hundreds of draws leave the
            // balance and the pool as they were.
            const int win = roulette.CalculateRewards(rewards, pool, 5);
            ASSERT_GE(win, 0);
            ASSERT_LT(win, 8);
            for (int slot = 0; slot < 8; ++slot) {
                const Prize& prize = rewards[static_cast<std::size_t>(slot)];
                EXPECT_TRUE(prize.Coins == 0 || isTableCoins(prize.Coins)) << prize.ToString().toStdString();
                if (slot == win) continue;
                EXPECT_EQ(prize.Crystals % 5, 0);
                // Losing slots may promise more than the pool holds. For a pool of 3, 3 / 5 * 5 is
                // 0, so the limit is 5; for 47 it is 45.
                EXPECT_LE(prize.Crystals, std::max(5, pool / 5 * 5));
                if (prize.Coins == 0) EXPECT_GE(prize.Crystals, 5) << "a slot without coins shows crystals";
            }
            const Prize& won = rewards[static_cast<std::size_t>(win)];
            winningCrystals.insert(won.Crystals);
            EXPECT_EQ(won.Crystals % 5, 0);
            // The winner is held to the pool itself, unlike the losing slots, since its crystals
            // really are paid out.
            EXPECT_LE(won.Crystals, pool);
            if (pool < 5) {
                EXPECT_EQ(won.Crystals, 0) << "a pool under the multiple wins coins alone";
                EXPECT_TRUE(isTableCoins(won.Coins)) << won.Coins;
            } else if (won.Coins == 0) {
                EXPECT_GE(won.Crystals, 5) << "every opening pays a prize";
            }
        }
        // Over 400 seeds each multiple up to 45 has to turn up, and 0 as well, which stands for a
        // win of coins alone.
        if (pool == 47) EXPECT_EQ(winningCrystals, (std::set<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
    }
}

TEST_F(BalanceRouletteWindowTest, TheStripRepeatsTheSlotsInTheirColoursAndStopsOnTheDrawnOneAfterItsLaps) {
    Open();
    ASSERT_EQ(View().Cells().Count(), 40);
    // Forty cells are five rounds of the eight slots, and 24 cells are three full rounds. A drawn
    // slot 5 stops at cell 29, and 29 % 8 is 5 again. The last possible stop is cell 31, which
    // leaves a whole round to its right.
    EXPECT_EQ(View().ScrollViewItemIndex(), Roulette().DropRewardIndex() + 24);
    for (int i = 0; i < 40; ++i) {
        const RouletteCell cell = View().Cells().At(i);
        const Prize& slot = Roulette().Rewards()[static_cast<std::size_t>(i % 8)];
        EXPECT_EQ(cell.ItemIndex, i % 8);
        EXPECT_EQ(cell.Coins, slot.Coins);
        EXPECT_EQ(cell.Crystals, slot.Crystals);
        EXPECT_EQ(cell.Color, View().rouletteItemColors[i % 8]);
    }
    EXPECT_EQ(View().rouletteItemColors.size(), 8) << "eight colours from the theme";
    EXPECT_TRUE(IsShown("RouletteWindowView/spinButton"));
    EXPECT_TRUE(IsShown("RouletteWindowView/chargeButton"));
    EXPECT_TRUE(IsShown("RouletteWindowView/descriptionPanel"));
    EXPECT_FALSE(IsShown("RouletteWindowView/thanksButton"));
}

TEST_F(BalanceRouletteWindowTest, ACellTakesItsThemeColourOrElseThePanels) {
    Open();
    EXPECT_EQ(PropertyOf("rouletteCell1/cellSlab", "color").value<QColor>(), QColor("#ff9a2e"));
    // The window has to be closed fully before each new opening, since an opening while it is open
    // changes nothing and would keep the old colours.
    View().Close();
    Advance(1);
    // One list has no entry at all and the other has a name that the theme does not know; both end
    // in the same panel colour.
    for (const QStringList& colors : {QStringList{}, QStringList{"noSuchColour"}}) {
        View().rouletteItemColors = colors;
        Open();
        EXPECT_EQ(PropertyOf("rouletteCell1/cellSlab", "color").value<QColor>(), QColor("#6a63f2"));
        View().Close();
        Advance(1);
    }
}

TEST_F(BalanceRouletteWindowTest, ASpinPaysExactlyThePointedCellOnceWhateverIsTappedMeanwhile) {
    // The seed is set before the opening, which uses it for the draw.
    Random::Seed(7);
    Open();
    const int coins = GameCoinsProvider::Coins();
    const float shown = *Balance().CurrentBalance();
    const Prize won = Won();

    Tap("RouletteWindowView/spinButton");
    // A second click straight on the view, as from a double tap, must not start or pay another
    // spin.
    View().ClickSpin();
    EXPECT_FALSE(IsShown("RouletteWindowView/spinButton"));
    EXPECT_FALSE(IsShown("RouletteWindowView/chargeButton"));
    Advance(5);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins) << "nothing is paid before the strip stops";
    Advance(6);

    EXPECT_EQ(PointedCell(), CellText(won));
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + won.Coins);
    EXPECT_FLOAT_EQ(*Balance().CurrentBalance(), shown + static_cast<float>(won.Crystals));
    // What the balance shown gains is what the pool loses. A prize of 20 crystals would leave 27.9
    // in the pool.
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 47.9f - static_cast<float>(won.Crystals));
    EXPECT_TRUE(IsShown("RouletteWindowView/thanksButton"));
    EXPECT_TRUE(IsShown("RouletteWindowView/rewardsPanel"));

    // Neither a late tap nor a second end pays again.
    View().ClickSpin();
    // These calls reach the controller without the hidden button, so the controller itself has to
    // refuse them. The wait after them would let a wrongly started spin run to its end and pay.
    Roulette().HandleSpinButtonClicked();
    Roulette().HandleSpinCompleted();
    Advance(11);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + won.Coins);
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 47.9f - static_cast<float>(won.Crystals));
}

TEST_F(BalanceRouletteWindowTest, ClosingDuringASpinPaysNothingAndTheNextOpeningPaysOnlyItsOwnDraw) {
    Random::Seed(3);
    Open();
    const int coins = GameCoinsProvider::Coins();
    Tap("RouletteWindowView/spinButton");
    Advance(4);
    View().Close();
    Step();
    // Opened again at once, while the close still runs.
    Roulette().Show();
    // With the 4 seconds before the close this makes 12, past the moment at which the first spin
    // would have ended and paid.
    Advance(8);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins) << "the first spin's end must not pay";
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 47.9f);
    ASSERT_TRUE(View().Object().IsActive());
    EXPECT_TRUE(IsShown("RouletteWindowView/spinButton"));
    EXPECT_FLOAT_EQ(View().Position(), 0) << "the fresh strip is shown from its start";

    // Read only now, because the second opening replaced the prizes of the first.
    const Prize won = Won();
    Tap("RouletteWindowView/spinButton");
    Advance(11);
    EXPECT_EQ(PointedCell(), CellText(won));
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + won.Coins);
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 47.9f - static_cast<float>(won.Crystals));
}

TEST_F(BalanceRouletteWindowTest, AnOpeningWhileOpenChangesNothing) {
    Open();
    // A copy, so that a new draw would show up as a difference.
    const std::vector<Prize> drawn = Roulette().Rewards();
    Tap("RouletteWindowView/spinButton");
    Advance(2);
    Roulette().Show();
    Advance(1);
    EXPECT_EQ(Roulette().Rewards(), drawn);
    EXPECT_TRUE(View().IsSpinning());
}

TEST_F(BalanceRouletteWindowTest, ARewardedAdRaisesThePrizesAndOtherAdsDoNot) {
    SetBalance(100, 20.4f);
    Open();
    std::vector<Prize> before = Roulette().Rewards();

    // The signal is the same as for a rewarded ad and only the format differs, so the format alone
    // decides that nothing is raised.
    Charge(100, 20.4f, services::AdFormat::Interstitial);
    EXPECT_EQ(Roulette().Rewards(), before);

    // The pool grows by 11.5, from 20.4 to 31.9, and prizes take the whole part, 11.
    Charge(111.5f, 31.9f);
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        const Prize& now = Roulette().Rewards()[slot];
        if (before[slot].Crystals > 0) {
            // A slot with crystals gains crystals and keeps its coins: 10 coins and 15 crystals
            // become 10 and 26.
            EXPECT_EQ(now, (Prize{before[slot].Coins, before[slot].Crystals + 11}));
        } else {
            // A slot without crystals gets 30 coins and stays without crystals, so a cell never
            // changes its kind.
            EXPECT_EQ(now, (Prize{before[slot].Coins + 30, 0}));
        }
    }
    EXPECT_EQ(View().Cells().At(Roulette().DropRewardIndex() + 24).Crystals, Won().Crystals)
        << "the strip shows the raised prizes";

    before = Roulette().Rewards();
    // The same pool again means a growth of 0. There are no crystals to add, so the slots that
    // have crystals get the 30 coins too.
    Charge(111.5f, 31.9f);
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        EXPECT_EQ(Roulette().Rewards()[slot].Coins, before[slot].Coins + 30) << "a pool that kept still adds coins";
    }
}

TEST_F(BalanceRouletteWindowTest, AChargeDuringTheSpinIsShownWhereTheStripStopsAndPaidAsShown) {
    SetBalance(100, 20.4f);
    Open();
    const int coins = GameCoinsProvider::Coins();
    Tap("RouletteWindowView/spinButton");
    Advance(5);
    // The answer to the ad watched before the spin comes late.
    Charge(111.5f, 31.9f);
    // Read after the charge, since the raised prize is the one that has to be both shown and paid.
    const Prize raised = Won();
    Advance(6);
    EXPECT_EQ(PointedCell(), CellText(raised));
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + raised.Coins);
    // The raised prize still fits the pool. At most 20 crystals can be drawn from 20.4, and 11
    // more make 31, which is within 31.9.
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 31.9f - static_cast<float>(raised.Crystals));
}

TEST_F(BalanceRouletteWindowTest, AChargeAfterThePayoutRaisesThePrizesAndPaysNothingMore) {
    Open();
    Tap("RouletteWindowView/spinButton");
    Advance(11);
    const int coins = GameCoinsProvider::Coins();
    const float pool = PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey);
    const float position = View().Position();
    // Both figures rise by 10 from where the payout left them, as an ad's answer would raise them.
    Charge(*Balance().ServerBalance() + 10, pool + 10);
    Advance(11);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins);
    // The pool keeps the whole 10, which shows that no second prize was taken from it.
    EXPECT_FLOAT_EQ(PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey), pool + 10);
    EXPECT_FLOAT_EQ(View().Position(), position) << "the strip stays on the prize";
}

TEST_F(BalanceRouletteWindowTest, TheChargeButtonShowsARewardedAdOnceAndOnlyWhenOneIsReady) {
    ads_.Ready = false;
    Open();
    EXPECT_FALSE(IsShown("RouletteWindowView/chargeButton"));
    ads_.Ready = true;
    // No event tells the window that an ad has loaded, as only a flag changed; one step is enough
    // for it to notice.
    Step();
    EXPECT_TRUE(IsShown("RouletteWindowView/chargeButton")) << "an ad that has loaded since can charge";

    Tap("RouletteWindowView/chargeButton");
    // The first tap has made the source unready, so this second click finds no ad to show and adds
    // no second entry.
    View().ClickCharge();
    EXPECT_EQ(ads_.Shown, QStringList{"roulette"});
    EXPECT_FALSE(IsShown("RouletteWindowView/chargeButton"));
    ads_.Ready = true;
    Step();
    EXPECT_TRUE(IsShown("RouletteWindowView/chargeButton")) << "the prizes can be raised again";
    Tap("RouletteWindowView/spinButton");
    EXPECT_FALSE(IsShown("RouletteWindowView/chargeButton")) << "not during the spin";
    Advance(11);
    EXPECT_FALSE(IsShown("RouletteWindowView/chargeButton")) << "nor after it";

    // With no provider at all, a late click must neither crash nor show an ad. The one ad shown
    // earlier remains the only one.
    AdProviderLocator::SetInstance(nullptr);
    Roulette().HandleChargeButtonClicked();
    EXPECT_EQ(ads_.Shown.size(), 1);
}

TEST_F(BalanceRouletteWindowTest, APoolThatNoPrizeCouldHoldDrawsBoundedPrizesAndPaysNoMoreThanItHolds) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float Server;
        float Pool;
        float ChargedServer;
        float ChargedPool;
    };
    // The figures are too large for an int, whose greatest value is 2147483647, or are infinite,
    // negative or not a number. A plain conversion of most of them to int would be undefined.
    for (const Case& c : {Case{1e30f, 1e30f, inf, inf}, Case{inf, inf, 3e9f, 2.5e9f}, Case{100, nan, nan, nan},
                          Case{100, -40, 100, 1e20f}}) {
        SetBalance(c.Server, c.Pool);
        Open();
        Charge(c.ChargedServer, c.ChargedPool);
        // The second charge repeats the first one's figures. Where both pools are infinite, their
        // difference is not a number, and the prizes must stay bounded even then.
        Charge(c.ChargedServer, c.ChargedPool);
        for (const Prize& prize : Roulette().Rewards()) {
            EXPECT_GE(prize.Coins, 0) << c.Pool;
            EXPECT_GE(prize.Crystals, 0) << c.Pool;
            // The limit lies well below the greatest int, which leaves room for later raises
            // without overflow.
            EXPECT_LE(prize.Crystals, 1'000'000'000) << c.Pool;
        }
        const int coins = GameCoinsProvider::Coins();
        const Prize won = Won();
        Tap("RouletteWindowView/spinButton");
        Advance(11);
        EXPECT_EQ(GameCoinsProvider::Coins(), coins + won.Coins);
        // Written as "not below zero" because a comparison with NaN is false: a pool that is NaN
        // passes here, while it would fail a check for at least zero.
        EXPECT_FALSE(PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey) < 0) << "a pool is never negative";
        View().Close();
        Advance(1);
    }
}

TEST_F(BalanceRouletteWindowTest, OnlyARevenueAnswerThatReadsWellChargesTheRoulette) {
    http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
    http_.Route("/api/user/balance", 200, R"({"crystals":100})");
    AuthManager::Instance()->AuthGoogleAsync("token");
    Advance(1);
    // Set again after the sign-in, so that the draw starts from a pool of 47.9 whatever the
    // answers brought.
    SetBalance(100, 47.9f);
    Open();
    const std::vector<Prize> drawn = Roulette().Rewards();
    AdRevenueTracker::AdRevenuePayload payload;
    payload.Revenue = 0.02f;
    payload.Currency = "USD";
    payload.AdType = "Rewarded";
    // The answers fail in different ways: by status, by a body that is not JSON, and by valid JSON
    // with text where a number belongs. In the last one crystalRevenue is well formed, yet it must
    // not be added on its own.
    const std::pair<int, QByteArray> answers[] = {
        {500, "<html><body>Internal error</body></html>"},
        {200, "not json"},
        {200, ""},
        {0, {}},
        {200, R"({"userBalanceCrystals":"many","crystalRevenue":10})"},
    };
    for (const auto& [status, body] : answers) {
        http_.Route("/api/AdRevenue", status, body);
        AdRevenueTracker::Instance()->SendRevenuePayload(payload);
        Advance(1);
        EXPECT_EQ(Roulette().Rewards(), drawn) << body.toStdString();
        EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 47.9f) << body.toStdString();
    }

    // A good answer adds its crystalRevenue to the pool, 47.9 + 10 = 57.9, and raises the prizes
    // by the same 10 without any further call from the test.
    http_.Route("/api/AdRevenue", 200, R"({"userBalanceCrystals":110,"crystalRevenue":10,"adType":"Rewarded"})");
    AdRevenueTracker::Instance()->SendRevenuePayload(payload);
    Advance(1);
    EXPECT_FLOAT_EQ(Balance().WinnableCrystals(), 57.9f);
    for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
        const Prize& now = Roulette().Rewards()[slot];
        const Prize charged = drawn[slot].Crystals > 0 ? Prize{drawn[slot].Coins, drawn[slot].Crystals + 10}
                                                       : Prize{drawn[slot].Coins + 30, 0};
        EXPECT_EQ(now, charged);
    }
}

TEST_F(BalanceRouletteWindowTest, WithoutAKnownBalanceTheCoinsArePaidAndTheCrystalsStayInThePool) {
    // The first slot wins; each other slot goes without coins and with some crystals; the winner has coins at the
    // lowest chance, the table's first entry, and the pool's highest multiple.
    Random::Script({0.0, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.0, 0.0, 0.99});
    Open();
    ASSERT_EQ(Roulette().DropRewardIndex(), 0);
    const Prize won = Won();
    ASSERT_EQ(won, (Prize{10, 45}));
    const int coins = GameCoinsProvider::Coins();
    // The balance is taken away only after the draw, so the winner still carries 45 crystals but
    // there is no balance to add them to.
    Balance().SetCurrentBalance(std::nullopt);
    Tap("RouletteWindowView/spinButton");
    Advance(11);
    EXPECT_EQ(GameCoinsProvider::Coins(), coins + won.Coins);
    // The full 47.9 is left, so the player does not lose the 45 crystals that could not be
    // credited.
    EXPECT_FLOAT_EQ(PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey), 47.9f);
}

TEST_F(BalanceRouletteWindowTest, TheStripMovesOnlyForwardToThePrizeAndStaysOnItAfterACharge) {
    Open();
    int pointed = CellUnderPointer();
    // The strip has to be under the pointer from the start; beginning from -1, the first
    // comparison below would prove nothing.
    EXPECT_GE(pointed, 0);
    Tap("RouletteWindowView/spinButton");
    // Eleven seconds at 60 frames each are 660 single steps, so that a jump back lasting one frame
    // is caught too.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        Step();
        const int now = CellUnderPointer();
        // Equal is allowed, as a cell stays under the pointer for several frames when the strip is
        // slow or at rest.
        ASSERT_GE(now, pointed) << "frame " << frame;
        pointed = now;
    }
    const int prize = static_cast<int>(std::lround(View().Position()));
    EXPECT_EQ(pointed, prize);
    // A charge after the payout rebuilds the cells; the strip stays on the prize.
    Charge(*Balance().ServerBalance() + 10, PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey) + 10);
    EXPECT_EQ(CellUnderPointer(), prize);
}
}  // namespace
}  // namespace zovu::client::reward::windows
