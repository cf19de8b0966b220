#include "tests/endtoend/games/RewardTest.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

namespace zovu::client {
namespace {

TEST_F(RewardTest, TheSandboxAndTheGameAgreeOnWhatTheAdsEarned) {
    StartSignedIn();
    AwaitGameCrystals(0);
    // Five impressions, from which the click ratio counts, and one click.
    Watch("interstitial", true);
    AwaitGameCrystals(kCrystalsPerAd);
    for (int ad = 2; ad <= 5; ++ad) {
        Watch("rewarded", false);
        AwaitGameCrystals(ad * kCrystalsPerAd);
    }
    device_.Quit();

    const std::string session = backend_.SessionOf("sam");
    EXPECT_NEAR(ServerCrystals(), 5 * kCrystalsPerAd, 0.01);
    const Json history = backend_.Call("GET", "/api/ads/history/user", {}, session);
    EXPECT_EQ(history.value("totalAdsCount", 0), 5);
    EXPECT_NEAR(history.value("totalCrystalsCount", 0.0), 5 * kCrystalsPerAd, 0.01);
    const Json clicks = backend_.Call("GET", "/api/AdClick/status", {}, session);
    EXPECT_NEAR(clicks.value("currentClickRatio", 0.0), 0.2, 1e-6) << clicks.dump();
    EXPECT_TRUE(clicks.value("showWarning", false));
    EXPECT_FALSE(clicks.value("isBlocked", true));
}

TEST_F(RewardTest, ABlockedPlayerSeesEachBlockOncePerRunOverAMatchAndOverTheMenu) {
    device_.SavedData().SetInt("RegisterAdviceWindowShown", 1);
    StartSignedIn();
    // The support id of the settings is the id with which the device speaks to the backend.
    device_.Tap("MenuManager/settingsButton");
    QString deviceId;
    device_.Await("the support id", [&] {
        deviceId = device_.TextOf("supportIdField");
        return !deviceId.isEmpty() && deviceId != "-";
    });
    device_.Tap("UIMenuSettings/doneButton");
    // Until it has gone: while it closes, it still takes the taps meant for the menu.
    device_.Await("the settings to close", [&] { return !device_.IsShown("UIMenuSettings"); });

    sandbox_.Block("account", "sam");
    device_.Tap("MenuManager/playButton");
    device_.AwaitMatch();
    const auto awaitBlock = [&](const QString& text) {
        device_.AwaitShown("BlockingErrorWindowView/okButton");
        EXPECT_EQ(device_.TextOf("BlockingErrorWindowView/messageText"), text);
        EXPECT_TRUE(device_.Ask("hasMatchWindows").toBool()) << "the controls rest";
        EXPECT_TRUE(device_.Ask("isCursorFree").toBool());
        device_.Tap("BlockingErrorWindowView/okButton");
        device_.Await("the close", [&] { return !device_.IsShown("BlockingErrorWindowView"); });
        device_.Await("the controls", [&] { return !device_.Ask("hasMatchWindows").toBool(); });
    };
    Watch("interstitial", false);
    awaitBlock("Your account has been blocked.");

    // The same block again opens nothing in this run.
    Watch("rewarded", false);
    device_.AwaitTicks(300);
    EXPECT_FALSE(device_.IsShown("BlockingErrorWindowView"));

    // A blocked device is another code, with a window of its own.
    sandbox_.Block("device", deviceId);
    Watch("interstitial", false);
    awaitBlock("This device has been blocked.");
    device_.LeaveMatch();
    device_.Kill();

    // A new run shows a block again, over the menu, when the silent sign-in meets it.
    device_.Start();
    device_.AwaitShown("BlockingErrorWindowView/okButton");
    EXPECT_EQ(device_.TextOf("BlockingErrorWindowView/messageText"), "This device has been blocked.");
    device_.Tap("BlockingErrorWindowView/okButton");
    device_.Await("the close", [&] { return !device_.IsShown("BlockingErrorWindowView"); });
    device_.Tap("MenuManager/settingsButton");
    device_.AwaitShown("UIMenuSettings/doneButton");
    device_.Kill();
}

TEST_F(RewardTest, AnOutdatedGameIsAskedToUpdateAtEveryRefusalAndItsButtonOffersTheStorePage) {
    device_.SavedData().SetInt("RegisterAdviceWindowShown", 1);
    StartSignedIn();
    device_.Ask("clientVersion", {"0.9.0"});
    Watch("interstitial", false);
    device_.Tap("UpdateRequiredWindowView/updateButton");
    device_.AwaitShown("DevicePrompt/closeButton");
    EXPECT_TRUE(
        device_.TextOf("DevicePrompt").contains("https://play.google.com/store/apps/details?id=games.zovu.party"))
        << device_.TextOf("DevicePrompt").toStdString();
    device_.Tap("DevicePrompt/closeButton");
    device_.Await("the close", [&] { return !device_.IsShown("UpdateRequiredWindowView"); });

    // The window has no memory: the next refusal asks again, and "later" lets the player go on.
    Watch("rewarded", false);
    device_.Tap("UpdateRequiredWindowView/laterButton");
    device_.Await("the close", [&] { return !device_.IsShown("UpdateRequiredWindowView"); });
    EXPECT_FALSE(device_.IsShown("BlockingErrorWindowView"));
    device_.Kill();
}

TEST_F(RewardTest, AKillAroundAReportCreditsAtMostOnce) {
    double expected = 0;
    for (const char* diesAt : {"revenue-sent", "revenue-answered"}) {
        StartSignedIn();
        device_.Ask("dieAt", {diesAt});
        try {
            device_.Ask("showAd", {"interstitial"});
            device_.AwaitShown("clickButton");
        } catch (const std::runtime_error&) {
            // The report left at once, and the game died with it.
        }
        device_.AwaitDeath();
        if (std::string_view(diesAt) == "revenue-answered") expected += kCrystalsPerAd;
        EXPECT_NEAR(ServerCrystals(), expected, 0.01) << diesAt;
    }

    // The sandbox goes down around a report: the report is lost, never counted later or twice.
    StartSignedIn();
    sandbox_.Stop();
    Watch("interstitial", false);
    device_.Kill();
    sandbox_.Start();
    EXPECT_NEAR(ServerCrystals(), expected, 0.01);

    StartSignedIn();
    AwaitGameCrystals(expected);
    Watch("rewarded", false);
    AwaitGameCrystals(expected + kCrystalsPerAd);
    device_.Quit();
    EXPECT_NEAR(ServerCrystals(), expected + kCrystalsPerAd, 0.01);
}

TEST_F(RewardTest, AKillOfTheSandboxDuringWithdrawalsChargesEachAtMostOnce) {
    constexpr double kCrystals = 100'000;
    constexpr double kEach = 1'000;
    sandbox_.SetCrystals("sam", kCrystals);
    const std::string session = backend_.SessionOf("sam");
    const Json request = {{"methodId", "email_gift"},
                          {"crystalAmount", kEach},
                          {"fields", {{"email", "sam@example.com"}}},
                          {"outputCurrency", nullptr}};

    // Withdrawals at once, one after another on each thread, until the sandbox dies under them. A write to the
    // dead sandbox's socket must fail the call, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    std::atomic<int> answered = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < 4; ++i) {
        players.emplace_back([&] {
            for (;;) {
                try {
                    int status = 0;
                    backend_.Call("POST", "/api/withdrawal/request", request, session, &status);
                    if (status == 200) ++answered;
                } catch (const std::runtime_error&) {
                    return;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    sandbox_.Stop();
    for (std::thread& player : players) player.join();
    sandbox_.Start();

    // Every crystal is either still there or in exactly one withdrawal, and every answered one was kept.
    const Json history = backend_.Call("GET", "/api/withdrawal/user-transactions", {}, session);
    const double withdrawn = history.value("totalWithdrawnCrystals", -1.0);
    EXPECT_GE(history["transactions"].size(), static_cast<std::size_t>(answered.load()));
    EXPECT_NEAR(withdrawn, kEach * static_cast<double>(history["transactions"].size()), 0.01);
    EXPECT_NEAR(ServerCrystals() + withdrawn, kCrystals, 0.01);
    EXPECT_GT(answered.load(), 0) << "the sandbox died before it answered any";
}

/// A signed-in player whose balance is hidden: ads fill the pool, and the balance roulette pays it out.
class BalanceRouletteTest : public RewardTest {
protected:
    BalanceRouletteTest() { device_.SavedData().SetInt("RegisterAdviceWindowShown", 1); }

    struct Cell {
        int Coins = 0;
        int Crystals = 0;
    };

    /// Where the device keeps the pool.
    static QString CrystalBalanceKey() { return "CrystalBalanceWinnable"; }

    int Coins() { return device_.Ask("savedInt", {"Coins"}).toInt(); }
    double Pool() { return device_.Ask("winnableCrystals").toDouble(); }
    double ShownCrystals() { return device_.TextOf("crystalCounter").toDouble(); }

    void OpenRoulette() {
        device_.Tap("rouletteButton");
        device_.AwaitShown("RouletteWindowView/spinButton");
    }

    /// What the cell under the strip's pointer shows.
    Cell PointedCell() {
        const QString cell = device_.Ask("itemUnder", {"roulettePointer", "rouletteCell"}).toString();
        if (cell.isEmpty()) throw std::runtime_error("No cell lies under the pointer");
        return {device_.TextOf(cell + "/cellCoins").toInt(), device_.TextOf(cell + "/cellCrystals").toInt()};
    }

    /// Through the overlay to the rewarded ad's end.
    void WatchTheShownAd() {
        device_.AwaitShown("clickButton");
        device_.Await("the ad's end", [&] {
            const QString text = device_.TextOf("closeButton");
            return text == "Continue" || text == "Collect";
        });
        device_.Tap("closeButton");
    }

    /// The counter shows the server's balance less the pool that the device keeps.
    void ExpectCountersAgreeWithTheSandbox() {
        AwaitGameCrystals(ServerCrystals());
        device_.Await("the counter", [&] { return device_.IsShown("crystalCounter"); });
        EXPECT_NEAR(ShownCrystals(), ServerCrystals() - Pool(), 0.01);
    }
};

TEST_F(BalanceRouletteTest, AdsFillThePoolAndTheSpinPaysExactlyTheCellWhereTheStripStopped) {
    StartSignedIn();
    AwaitGameCrystals(0);
    Watch("interstitial", false);
    AwaitGameCrystals(kCrystalsPerAd);
    Watch("rewarded", false);
    AwaitGameCrystals(2 * kCrystalsPerAd);
    EXPECT_NEAR(ShownCrystals(), 0, 0.01) << "the shown balance stays";
    EXPECT_NEAR(Pool(), 2 * kCrystalsPerAd, 0.01) << "the pool grows";

    OpenRoulette();
    const Cell before = PointedCell();
    device_.Tap("RouletteWindowView/chargeButton");
    WatchTheShownAd();
    AwaitGameCrystals(3 * kCrystalsPerAd);
    device_.Await("the prizes to rise", [&] {
        const Cell now = PointedCell();
        return now.Crystals > before.Crystals || now.Coins == before.Coins + 30;
    });

    const int coins = Coins();
    const double pool = Pool();
    device_.Tap("RouletteWindowView/spinButton");
    device_.AwaitShown("RouletteWindowView/thanksButton");
    const Cell won = PointedCell();
    EXPECT_EQ(Coins(), coins + won.Coins);
    EXPECT_NEAR(Pool(), pool - won.Crystals, 0.01);
    device_.Await("the shown balance", [&] { return std::abs(ShownCrystals() - won.Crystals) < 0.01; });
    device_.Tap("RouletteWindowView/thanksButton");
    device_.Await("the window to close", [&] { return !device_.IsShown("RouletteWindowView"); });

    // Another ad, and the next opening draws afresh and pays that too.
    Watch("rewarded", false);
    AwaitGameCrystals(4 * kCrystalsPerAd);
    EXPECT_NEAR(ShownCrystals(), won.Crystals, 0.01) << "the shown balance stays";
    OpenRoulette();
    device_.Tap("RouletteWindowView/spinButton");
    device_.AwaitShown("RouletteWindowView/thanksButton");
    const Cell next = PointedCell();
    EXPECT_EQ(Coins(), coins + won.Coins + next.Coins);
    EXPECT_NEAR(Pool(), pool - won.Crystals + kCrystalsPerAd - next.Crystals, 0.01);
    device_.Quit();

    StartSignedIn();
    ExpectCountersAgreeWithTheSandbox();
    EXPECT_NEAR(ShownCrystals(), won.Crystals + next.Crystals, 0.01);
    EXPECT_EQ(Coins(), coins + won.Coins + next.Coins);
    device_.Quit();
}

TEST_F(BalanceRouletteTest, AKillDuringTheSpinPaysNothingAndAKillAfterThePayoutKeepsItOnce) {
    StartSignedIn();
    for (int ad = 1; ad <= 3; ++ad) {
        Watch("rewarded", false);
        AwaitGameCrystals(ad * kCrystalsPerAd);
    }
    const int coins = Coins();
    const double pool = Pool();

    OpenRoulette();
    device_.Tap("RouletteWindowView/spinButton");
    device_.Tap("RouletteWindowView/closeButton");
    device_.Await("the window to close", [&] { return !device_.IsShown("RouletteWindowView"); });
    OpenRoulette();
    device_.Tap("RouletteWindowView/spinButton");
    device_.Kill();
    EXPECT_EQ(device_.SavedData().GetInt("Coins"), coins) << "nothing is paid before the strip stops";
    EXPECT_NEAR(device_.SavedData().GetFloat(CrystalBalanceKey()), pool, 0.01);

    StartSignedIn();
    ExpectCountersAgreeWithTheSandbox();
    OpenRoulette();
    device_.Tap("RouletteWindowView/spinButton");
    device_.AwaitShown("RouletteWindowView/thanksButton");
    const Cell won = PointedCell();
    device_.Kill();
    EXPECT_EQ(device_.SavedData().GetInt("Coins"), coins + won.Coins);
    EXPECT_NEAR(device_.SavedData().GetFloat(CrystalBalanceKey()), pool - won.Crystals, 0.01);

    StartSignedIn();
    ExpectCountersAgreeWithTheSandbox();
    EXPECT_NEAR(ShownCrystals(), won.Crystals, 0.01);
    EXPECT_EQ(Coins(), coins + won.Coins);
    device_.Quit();
}

/// The withdrawal window, worked as a player works it.
class WithdrawalTest : public RewardTest {
protected:
    // The advice of a first sign-in on the device has been read.
    WithdrawalTest() { device_.SavedData().SetInt("RegisterAdviceWindowShown", 1); }

    void OpenWindow() {
        device_.Tap("withdrawalButton");
        device_.AwaitShown("method_card");
    }
    void CloseWindow() {
        device_.Tap("WithdrawalWindowView/closeButton");
        device_.Await("the window's close", [&] { return !device_.IsShown("WithdrawalWindowView/tabs"); });
    }
    /// The card's details with a card number and an amount, whose edit ends on Return when asked.
    void FillCard(const QString& amount, bool pressReturn = true) {
        device_.Tap("method_card");
        device_.Type("field_cardNumber", "4111111111111111");
        device_.Type("amountField", amount);
        if (pressReturn) device_.PressKey(Qt::Key_Return);
    }
    void AwaitHistoryRows(int count) {
        device_.AwaitShown("historyRow" + QString::number(count - 1));
        EXPECT_FALSE(device_.IsShown("historyRow" + QString::number(count)));
    }
    /// With ZOVU_SCREENSHOTS set, what the game's window shows, as "e2e-<name>.png" in that folder.
    void Shot(const QString& name) {
        const QString folder = qEnvironmentVariable("ZOVU_SCREENSHOTS");
        if (!folder.isEmpty()) device_.Ask("screenshot", {folder + "/e2e-" + name + ".png"});
    }
    Json Transactions() const {
        return backend_.Call("GET", "/api/withdrawal/user-transactions", {}, backend_.SessionOf("sam"));
    }
};

TEST_F(WithdrawalTest, APromoCodeRaisesTheBalanceAndAllOfItGoesToTheCardOnce) {
    StartSignedIn();
    Watch("rewarded", false);
    AwaitGameCrystals(kCrystalsPerAd);

    // The sandbox's code, through the settings.
    device_.Tap("settingsButton");
    device_.Type("promoField", "PAYDAY");
    device_.Tap("redeemButton");
    AwaitGameCrystals(kCrystalsPerAd + 1200);
    device_.Tap("UIMenuSettings/closeButton");

    // While the balance is hidden, what the ads earned waits in the pool, which cannot be withdrawn.
    OpenWindow();
    const QString shown = device_.TextOf("methodBalanceText");
    EXPECT_EQ(shown, "1200");
    Shot("methods");
    FillCard(shown);
    EXPECT_EQ(device_.TextOf("totalText"), "104.76₽");  // 1200 x 0.09 less 3 %, cut
    Shot("card-filled");
    device_.Tap("submitButton");
    AwaitHistoryRows(1);
    Shot("history-processing");
    EXPECT_TRUE(device_.TextOf("historyRow0").contains("Processing")) << device_.TextOf("historyRow0").toStdString();
    EXPECT_TRUE(device_.TextOf("historyRow0").contains("104.76RUB"));
    AwaitGameCrystals(kCrystalsPerAd);
    Json history = Transactions();
    ASSERT_EQ(history["transactions"].size(), 1u);
    EXPECT_NEAR(history["transactions"][0].value("crystalAmount", 0.0), 1200, 0.01);
    EXPECT_NEAR(ServerCrystals(), kCrystalsPerAd, 0.01);

    // The payout service has had its time.
    sandbox_.AgeWithdrawals(3 * 60);
    CloseWindow();
    OpenWindow();
    device_.Tap("tabs/tab1");
    device_.Await("the completed payout", [&] { return device_.TextOf("historyRow0").contains("Completed"); });
    Shot("history-completed");
    CloseWindow();

    Watch("rewarded", false);
    AwaitGameCrystals(2 * kCrystalsPerAd);
    device_.Quit();

    StartSignedIn();
    OpenWindow();
    AwaitGameCrystals(2 * kCrystalsPerAd);
    EXPECT_EQ(device_.TextOf("methodBalanceText"), "0");
    device_.Tap("tabs/tab1");
    AwaitHistoryRows(1);
    EXPECT_TRUE(device_.TextOf("historyRow0").contains("Completed"));
    EXPECT_EQ(device_.TextOf("historyTotal"), "1200");
    device_.Quit();
    EXPECT_EQ(Transactions()["transactions"].size(), 1u);
    EXPECT_NEAR(ServerCrystals(), 2 * kCrystalsPerAd, 0.01);
}

TEST_F(WithdrawalTest, TapsAKillAndALostAnswerEachLeaveOneWithdrawalThatTheWindowShows) {
    sandbox_.SetCrystals("sam", 5000);
    StartSignedIn();
    OpenWindow();

    // Return, then three taps as fast as a finger goes.
    FillCard("1000");
    device_.Tap("submitButton");
    device_.Ask("tap", {"submitButton"});
    device_.Ask("tap", {"submitButton"});
    AwaitHistoryRows(1);
    EXPECT_EQ(Transactions()["transactions"].size(), 1u);

    // The amount still being edited: the first tap ends the edit and sends it, the second finds submit off.
    device_.Tap("tabs/tab0");
    FillCard("1000", false);
    ASSERT_TRUE(device_.Ask("tapEvenIfOff", {"submitButton"}).toBool());
    device_.Ask("tapEvenIfOff", {"submitButton"});
    AwaitHistoryRows(2);
    EXPECT_EQ(Transactions()["transactions"].size(), 2u);
    EXPECT_NEAR(ServerCrystals(), 3000, 0.01);

    // The game dies once the sandbox has taken the request.
    device_.Tap("tabs/tab0");
    FillCard("1000");
    device_.Ask("dieAt", {"withdrawal-answered"});
    try {
        device_.Tap("submitButton");
    } catch (const std::runtime_error&) {
        // The request left, and the game died with its answer on the way.
    }
    device_.AwaitDeath();
    EXPECT_EQ(Transactions()["transactions"].size(), 3u);
    EXPECT_NEAR(ServerCrystals(), 2000, 0.01);

    StartSignedIn();
    OpenWindow();
    device_.Await("the balance", [&] { return device_.TextOf("methodBalanceText") == "2000"; });
    device_.Tap("tabs/tab1");
    AwaitHistoryRows(3);

    // The sandbox takes one more, and its answer is lost: the window asks, and shows what happened.
    device_.Tap("tabs/tab0");
    FillCard("1000");
    device_.Ask("dieAt", {"withdrawal-answer-lost"});
    device_.Tap("submitButton");
    device_.AwaitShown("commonError");
    device_.Await("the balance", [&] { return device_.TextOf("detailsBalanceText") == "1000"; });
    Shot("lost-answer");
    EXPECT_EQ(Transactions()["transactions"].size(), 4u);
    device_.Tap("detailsBackButton");
    device_.Tap("tabs/tab1");
    AwaitHistoryRows(4);
    // That run logged the lost answer as the error it was; the next one agrees with the sandbox, cleanly.
    device_.Kill();
    StartSignedIn();
    OpenWindow();
    device_.Await("the balance", [&] { return device_.TextOf("methodBalanceText") == "1000"; });
    device_.Tap("tabs/tab1");
    AwaitHistoryRows(4);
    device_.Quit();
    EXPECT_EQ(Transactions()["transactions"].size(), 4u);
    EXPECT_NEAR(ServerCrystals(), 1000, 0.01);
}

}  // namespace
}  // namespace zovu::client
