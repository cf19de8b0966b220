/*
 * Checks the leaderboard windows of a real game against a sandbox whose clock, players and
 * earnings the tests set. The tests first build a ranking in the sandbox, then start the game,
 * read its windows through `device_`, and in the prize test ask the backend once more after the
 * game has quit. Expected numbers follow from the earnings that a test adds, so a changed amount
 * or an added player shifts ranks, counts and balances further down. The last test needs no game
 * and checks the sandbox's test control itself.
 */
#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

using Json = nlohmann::json;

/// Sam's device, signed in to the reward feature before, against a sandbox whose clock and players the test controls.
class LeaderboardTest : public testing::Test {
protected:
    // Both stores write to the device when they go at the end of this constructor, before a test
    // starts the game. The account and its credential are what lets the game sign in silently.
    LeaderboardTest() {
        Register("sam", "sam_plays");
        engine::Preferences memory = device_.DeviceMemory();
        memory.SetString("Account", "sam");
        memory.SetString(services::LocalSignIn::CredentialKey("sam"), sandbox_.CredentialOf("sam"));
        engine::Preferences saved = device_.SavedData();
        saved.SetInt("HasLoggedInBefore", 1);
        saved.SetInt("RegisterAdviceWindowShown", 1);
    }

    Json Backend(const std::string& method, const std::string& path, const Json& body = {},
                 const std::string& session = {}) const {
        int status = 0;
        Json answer = sandbox_.CallBackend(method, path, body, session, &status);
        // Setup that failed would otherwise show up much later, as a puzzling text in a window;
        // the exception ends the test at the refused call.
        if (status != 200) throw std::runtime_error("The sandbox refused " + path + ": " + answer.dump());
        return answer;
    }

    std::string IdTokenOf(const QString& account) const {
        // Sessions are reached in two steps: the account's credential buys an ID token here, and
        // Register or SessionOf trades that token for a session.
        return Backend("POST", "/signin/token",
                       {{"account", account.toStdString()},
                        {"credential", sandbox_.CredentialOf(account).toStdString()},
                        {"audience", "100000000001-zovu.sandbox.invalid"}})
            .value("idToken", "");
    }

    /// Gives the new player's session.
    std::string Register(const QString& account, const std::string& nickname, const std::string& referral = {}) const {
        return Backend("POST", "/api/auth/register",
                       {{"GoogleIdToken", IdTokenOf(account)}, {"Nickname", nickname}, {"Referral", referral}})
            .value("token", "");
    }

    std::string SessionOf(const QString& account) const {
        return Backend("POST", "/api/auth/google-login", {{"GoogleIdToken", IdTokenOf(account)}}).value("token", "");
    }

    void StartSignedIn() {
        device_.Start();
        device_.AwaitShown("MenuManager");
        device_.Await("the silent sign-in", [&] { return device_.Ask("rewardSignedIn").toBool(); });
    }

    void OpenLeaderboards() {
        StartSignedIn();
        device_.Tap("leaderboardsButton");
    }

    /// Until the tab on screen has its answer.
    void AwaitTab() {
        // Either sign will do, since a ranking without players has no first row. Checks that
        // something is absent come after this wait, or they could pass merely because the answer
        // was still on its way.
        device_.Await("the tab's answer", [&] {
            return device_.IsShown("LeaderboardsWindowView/emptyState") ||
                   device_.IsShown("LeaderboardsWindowView/row0");
        });
    }

    /// With ZOVU_SCREENSHOTS set, what the game's window shows once a window's pop-in is over, as "e2e-<name>.png"
    /// in that folder.
    void Shot(const QString& name) {
        const QString folder = qEnvironmentVariable("ZOVU_SCREENSHOTS");
        if (folder.isEmpty()) return;
        const auto start = std::chrono::steady_clock::now();
        device_.Await("the pop-in", [&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(1); });
        device_.Ask("screenshot", {folder + "/e2e-" + name + ".png"});
    }

    // The order matters: the device is built from the relay and the sandbox, and is destroyed
    // first, so the game is killed while both still exist.
    const relay::RelayProcess relay_;
    SandboxProcess sandbox_{SandboxProcess::WithTestControl{}};
    GameProcess device_{relay_, "Sam", &sandbox_};
};

TEST_F(LeaderboardTest, AWeekThatEndedShowsItsPrizeOnceAndOnlyTheNewerOfTwo) {
    // Early in a month, so that no month ends within the two weeks and only the weekly ranking pays.
    const QDateTime now = sandbox_.Now();
    // From any day in January this leads to noon on 2 February; two weeks on it is 16 February,
    // still in the same month.
    sandbox_.MoveClock(now.secsTo(
        QDateTime(QDate(now.date().year(), now.date().month(), 1).addMonths(1).addDays(1), QTime(12, 0), Qt::UTC)));
    // Sam's 50 against the rival's 100 make second place in this week. In the next one Sam's 80
    // stand alone and make first place. Each jump of seven days crosses exactly one end of a week,
    // whatever the weekday.
    sandbox_.AddEarnings("sam", 50);
    sandbox_.AddPlayer("rival", 100);
    sandbox_.MoveClock(7 * 24 * 3600);
    sandbox_.AddEarnings("sam", 80);
    sandbox_.MoveClock(7 * 24 * 3600);
    // Second in the first week (200 crystals), first in the second (300); the rules' weekly prizes.
    constexpr double kBalance = 50 + 80 + 200 + 300;
    constexpr float kPool = 30;
    // The temporary store is gone at the end of this statement, so the value is on the device
    // before the game starts.
    device_.SavedData().SetFloat("CrystalBalanceWinnable", kPool);

    StartSignedIn();
    // The balance of 630 has to be in before the next earnings are added, or the sign-in itself
    // could bring them. Whole numbers make the exact comparison sound.
    device_.Await("the balance after the sign-in", [&] { return device_.Ask("crystals").toDouble() == kBalance; });
    // Earned on another device meanwhile: only the prizes' answer can bring it.
    sandbox_.AddEarnings("sam", 7);
    device_.Tap("leaderboardsButton");
    device_.AwaitShown("LeaderboardRewardWindowView/collectButton");
    Shot("leaderboards-prize");
    EXPECT_EQ(device_.TextOf("LeaderboardRewardWindowView/rewardAmount"), "300");
    EXPECT_EQ(device_.TextOf("LeaderboardRewardWindowView/description"), "You took place 1 and won");
    EXPECT_NEAR(device_.Ask("crystals").toDouble(), kBalance + 7, 0.01);
    // The counter leaves out the saved 30: 637 in all, 607 on screen.
    EXPECT_EQ(device_.TextOf("crystalCounter"), QString::number(kBalance + 7 - kPool));
    device_.Tap("LeaderboardRewardWindowView/collectButton");
    AwaitTab();
    EXPECT_FALSE(device_.IsShown("LeaderboardRewardWindowView/collectButton")) << "the older prize is not shown";

    device_.Tap("LeaderboardsWindowView/closeButton");
    // The window has to be gone before the menu's button is tapped again for the second visit.
    device_.Await("the menu", [&] { return !device_.IsShown("LeaderboardsWindowView/tabs"); });
    device_.Tap("leaderboardsButton");
    AwaitTab();
    EXPECT_FALSE(device_.IsShown("LeaderboardRewardWindowView/collectButton"));
    device_.Quit();

    // The game has ended, so it can no longer change what the backend answers here.
    const Json unviewed = Backend("GET", "/api/Leaderboard/rewards/unviewed", {}, SessionOf("sam"));
    EXPECT_TRUE(unviewed["rewards"].empty()) << unviewed.dump();
    // Still 637: neither showing nor collecting the prize has paid it a second time.
    EXPECT_NEAR(unviewed.value("crystalBalance", 0.0), kBalance + 7, 0.01);
}

TEST_F(LeaderboardTest, TheBattleCountsAReferralAndTheOwnRowStandsBelowTheTopTwenty) {
    const std::string code = Backend("GET", "/api/referral/data/user", {}, SessionOf("sam")).value("referralCode", "");
    Register("mira", "mira_r", code);
    sandbox_.AddEarnings("mira", 40);
    sandbox_.AddEarnings("sam", 5);
    sandbox_.AddPlayer("<b>ann</b>&amp;", 500);
    // These twenty get 100 to 119 crystals, which puts them below the 500 and above Mira's 40 and
    // Sam's 5.
    for (int player = 0; player < 20; ++player) sandbox_.AddPlayer(QString("p%1").arg(player), 100 + player);

    OpenLeaderboards();
    AwaitTab();
    Shot("leaderboards-battle");
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/referralsBattleList/row0/name"), "sam_plays");
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/referralsBattleList/row0/referrals"), "Friends: 1");
    // The battle counts what the invited friend earned, Mira's 40, and not Sam's own 5.
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/referralsBattleList/row0/score"), "40");

    device_.Tap("LeaderboardsWindowView/tab1");
    device_.AwaitShown("LeaderboardsWindowView/weeklyList/row0");
    // The name has to appear letter for letter; a label that read it as rich text would show a
    // bold "ann" and a bare ampersand.
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/weeklyList/row0/name"), "<b>ann</b>&amp;");
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/participants"), "Players: 23");
    // Each try swipes the list a little further and then looks, because the row lies below the
    // visible part.
    device_.Await("the own row", [&] {
        device_.Ask("swipe", {"LeaderboardsWindowView/weeklyList", 300});
        return device_.IsShown("LeaderboardsWindowView/weeklyList/row20");
    });
    Shot("leaderboards-weekly-own-row");
    // Rows 0 to 19 are the top twenty, so row 20 is Sam's own. Its rank is the real one: 1 with
    // 500 crystals, 20 others, Mira, then Sam at 23.
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/weeklyList/row20/rank"), "23");
    EXPECT_EQ(device_.TextOf("LeaderboardsWindowView/weeklyList/row20/name"), "sam_plays");
    EXPECT_FALSE(device_.IsShown("LeaderboardsWindowView/weeklyList/row21"));
    device_.Quit();
}

TEST(SandboxTestControl, IsClosedOnANormalStartAndRefusesBadInput) {
    const SandboxProcess plain;
    // Both bodies are well formed, so the 404 comes from the closed routes and not from the input.
    EXPECT_EQ(plain.Post("/test/clock", R"({"advanceSeconds":60})"), 404);
    EXPECT_EQ(plain.Post("/test/reward/players", R"({"nickname":"x","crystals":1})"), 404);

    const SandboxProcess sandbox{SandboxProcess::WithTestControl{}};
    const QDateTime before = sandbox.Now();
    for (const char* body : {R"({"advanceSeconds":-60})", R"({"advanceSeconds":1.5})", R"({"advanceSeconds":"60"})",
                             R"({"advanceSeconds":1e12})", R"([60])", "sixty"}) {
        EXPECT_EQ(sandbox.Post("/test/clock", body), 400) << body;
    }
    for (const char* body :
         {R"({"crystals":1})", R"({"nickname":"x","crystals":-1})", R"({"nickname":"x"})",
          R"({"nickname":"x","crystals":1,"referral":"NOSUCH"})", R"({"nickname":7,"crystals":1})"}) {
        EXPECT_EQ(sandbox.Post("/test/reward/players", body), 400) << body;
    }
    EXPECT_EQ(sandbox.Post("/test/reward/earnings", R"({"account":"nobody","crystals":1})"), 400);
    // A bound instead of equality leaves room for the seconds that the requests themselves take.
    EXPECT_LT(before.secsTo(sandbox.Now()), 60) << "nothing refused moved the clock";
    // After the refusals, a valid advance still works, and its answer is the time after the move.
    EXPECT_GE(before.secsTo(sandbox.MoveClock(3600)), 3600);
}

}  // namespace
}  // namespace zovu::client
