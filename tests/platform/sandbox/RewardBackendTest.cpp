#include <QRegularExpression>
#include <thread>

#include "platform/sandbox/Schema.h"
#include "tests/platform/sandbox/SandboxFixture.h"

namespace zovu::sandbox {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

class RewardBackendTest : public SandboxFixture {
protected:
    Answer Report(const std::string& session, double revenue, const std::string& type = "Interstitial",
                  bool macros = false) {
        return Call("POST", "/api/AdRevenue",
                    {{"AppMetricaId", "hash"},
                     {"Revenue", revenue},
                     {"Currency", "USD"},
                     {"AdNetwork", "local"},
                     {"AdPlacementId", "p"},
                     {"AdUnitName", "u"},
                     {"AdType", type},
                     {"IsMacros", macros}},
                    session);
    }
    Answer Click(const std::string& session, int count) {
        return Call("POST", "/api/AdClick", {{"adType", "I"}, {"clickCount", count}}, session);
    }
    Answer Redeem(const std::string& session, const std::string& code) {
        return Call("POST", "/api/promocode/redeem", {{"Code", code}}, session);
    }
    Answer Withdraw(const std::string& session, const std::string& method, double amount, const Json& fields,
                    const Json& currency = nullptr) {
        return Call("POST", "/api/withdrawal/request",
                    {{"methodId", method}, {"crystalAmount", amount}, {"fields", fields}, {"outputCurrency", currency}},
                    session);
    }
    /// The rules with one promo code that pays `crystals` to whoever redeems it first.
    static void AddRichCode(Json& rules, double crystals = 5000) {
        rules["PromoCodes"].push_back(
            {{"Code", "RICH"}, {"Crystals", crystals}, {"MaxRedemptions", 1}, {"ExpiresAt", ""}});
    }
};

TEST_F(RewardBackendTest, RegistrationNamesEveryFaultOfTheNicknameInOrder) {
    Start();
    Register("mira", "Taken_Name");
    struct Case {
        std::string Nickname;
        std::vector<std::string> Codes;
    };
    const Case cases[] = {
        {"", {"nickname_required"}},
        {"ab", {"nickname_too_short"}},
        {"abcdefghijklmnopq", {"nickname_too_long"}},
        {"taken_name", {"nickname_taken"}},
        {"ab$", {"nickname_invalid_chars"}},
        {"a b", {"nickname_contains_spaces"}},
        {"a $b", {"nickname_invalid_chars"}},
        {"___", {"nickname_only_underscores"}},
        {"a", {"nickname_too_short"}},
        {"x y!", {"nickname_invalid_chars"}},
        {"$ ", {"nickname_too_short", "nickname_invalid_chars"}},
        // Names that show as blank, or pass for another with a letter of another script.
        {"\u3164\u3164\u3164", {"nickname_invalid_chars"}},
        {"alex\u3164", {"nickname_invalid_chars"}},
        {"\u0430lex_b", {"nickname_invalid_chars"}},
        {"Ёжикs", {"nickname_invalid_chars"}},
        {"1234", {"nickname_invalid_chars"}},
    };
    for (const Case& each : cases) {
        const auto answer = Call("POST", "/api/auth/validate-nickname", {{"Nickname", each.Nickname}});
        EXPECT_EQ(answer.Status, 400) << each.Nickname;
        EXPECT_EQ(answer.Body["errors"]["Nickname"].get<std::vector<std::string>>(), each.Codes) << each.Nickname;
    }
    for (const char* fine : {"Ёжик_2", "alex_Ёжик", "山田たろう", "김철수", "R2D2"})
        EXPECT_EQ(Call("POST", "/api/auth/validate-nickname", {{"Nickname", fine}}).Status, 200) << fine;
    EXPECT_EQ(Call("POST", "/api/auth/validate-nickname", {{"Nickname", 12}}).Status, 400);
    EXPECT_EQ(Call("POST", "/api/auth/validate-nickname", nullptr).Body["error"], "invalid_request");
}

TEST_F(RewardBackendTest, RegistrationChecksTheTokenTheReferralAndTheAccountAndLoginFindsIt) {
    Start();
    const auto register_ = [&](const Json& body) { return Call("POST", "/api/auth/register", body); };
    EXPECT_EQ(Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken("alex")}}).Body,
              Json({{"error", "user_not_registered"}}));
    EXPECT_EQ(register_({{"GoogleIdToken", ""}, {"Nickname", "ok_name"}}).Body,
              Json({{"errors", {{"GoogleIdToken", {"google_token_required"}}}}}));
    EXPECT_EQ(register_({{"GoogleIdToken", "junk"}, {"Nickname", "a"}, {"Referral", "ZZZZZZZZ"}}).Body,
              Json({{"errors",
                     {{"GoogleIdToken", {"google_token_invalid"}},
                      {"Nickname", {"nickname_too_short"}},
                      {"Referral", {"referral_not_exists"}}}}}));

    const std::string alex = Register("alex", "Alex");
    const auto data = Call("GET", "/api/referral/data/user", nullptr, alex).Body;
    const std::string code = data["referralCode"];
    EXPECT_TRUE(QString::fromStdString(code).contains(QRegularExpression("^[A-Z2-9]{8}$"))) << code;
    EXPECT_EQ(register_({{"GoogleIdToken", IdToken("alex")}, {"Nickname", "Other"}}).Body,
              Json({{"errors", {{"GoogleIdToken", {"user_already_registered"}}}}}));
    EXPECT_EQ(Call("POST", "/api/auth/validate-referral",
                   {{"Referral", QString::fromStdString(code).toLower().toStdString()}})
                  .Status,
              200);
    EXPECT_EQ(Call("POST", "/api/auth/validate-referral", {{"Referral", "ABCDEFGH"}}).Status, 400);

    const std::string mira = Register("mira", "Mira", code);
    EXPECT_EQ(Call("GET", "/api/referral/data/user", nullptr, mira).Body["referrerNickname"], "Alex");
    EXPECT_EQ(Call("GET", "/api/referral/data/user", nullptr, alex).Body["referrals"],
              Json::parse(R"([{"nickname":"Mira"}])"));

    const auto login = Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken("alex")}, {"DeviceId", "d"}});
    ASSERT_EQ(login.Status, 200);
    EXPECT_EQ(login.Body["token"].get<std::string>().size(), 64u);
    EXPECT_NE(login.Body["token"], alex);
    EXPECT_EQ(Balance(alex), 0);  // a second login ends no other session
}

TEST_F(RewardBackendTest, OldClientsBlockedAccountsAndDevicesAreRefusedWithTheirCode) {
    Start([](Json& rules) {
        rules["MinimumVersion"] = "1.2";
        rules["RecommendedVersion"] = "1.5";
        rules["BlockedAccounts"] = {"sam"};
        rules["BlockedDevices"] = {"bad-device"};
    });
    const auto login = [&](const std::string& account, const std::string& version, const std::string& device = "") {
        return Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken(account)}, {"DeviceId", device}}, {},
                    {{"Client-Version", version}});
    };
    EXPECT_EQ(login("alex", "1.1.9").Body["error"], "update_required");
    EXPECT_EQ(login("alex", "").Status, 403);
    EXPECT_EQ(login("sam", "1.2").Body, Json({{"error", "user_blocked"}}));
    EXPECT_EQ(login("alex", "1.2", "bad-device").Body, Json({{"error", "device_blocked"}}));
    const auto registered =
        Call("POST", "/api/auth/register", {{"GoogleIdToken", IdToken("alex")}, {"Nickname", "Alex"}}, {},
             {{"Client-Version", "1.3"}});
    EXPECT_EQ(registered.Body["update_recommended"], true);
    EXPECT_EQ(registered.Body["message"], "A new version of Zovu is out.");
    EXPECT_EQ(login("alex", "1.10").Body["update_recommended"], false);
    EXPECT_EQ(Call("GET", "/api/user/balance", nullptr, registered.Body["token"],
                   {{"Client-Version", "1.3"}, {"Device-Id", "bad-device"}})
                  .Body["error"],
              "device_blocked");

    // Support blocks while the sandbox runs: the next call of that account or device is refused.
    const auto balance = [&](const std::string& device) {
        return Call("GET", "/api/user/balance", nullptr, registered.Body["token"],
                    {{"Client-Version", "1.3"}, {"Device-Id", device}});
    };
    EXPECT_EQ(balance("phone").Status, 200);
    Block("device", "phone");
    EXPECT_EQ(balance("phone").Body["error"], "device_blocked");
    EXPECT_EQ(balance("tablet").Status, 200);
    Block("account", "alex");
    EXPECT_EQ(balance("tablet").Body["error"], "user_blocked");
    EXPECT_EQ(login("alex", "1.2").Body["error"], "user_blocked");
    EXPECT_EQ(login("mira", "1.2", "tablet").Status, 404) << "no block of a name reaches another";
}

TEST_F(RewardBackendTest, AMissingOrExpiredSessionGetsA401AndNothingElse) {
    Start();
    const std::string alex = Register("alex", "Alex");
    for (const std::string& path : {"/api/user/balance", "/api/ads/history/user", "/api/Leaderboard/weekly",
                                    "/api/withdrawal/user-transactions"}) {
        for (const std::string& session : {std::string(), std::string("0123"), alex + "0"}) {
            const auto answer = Call("GET", path, nullptr, session);
            EXPECT_EQ(answer.Status, 401) << path;
            EXPECT_EQ(answer.Text, "") << path;
        }
    }
    EXPECT_EQ(Call("GET", "/api/user/balance", nullptr, alex).Body,
              Json::parse(
                  R"({"crystals":0.0,"rates":[{"currencyCode":"USD","rate":0.001},{"currencyCode":"RUB","rate":0.09},)"
                  R"({"currencyCode":"EUR","rate":0.00092}]})"));
    clock_.Advance(24 * 3600);
    EXPECT_EQ(Call("GET", "/api/user/balance", nullptr, alex).Status, 401);
}

TEST_F(RewardBackendTest, AdsEarnUpToTheDailyCapsWhichOpenAgainAtUtcMidnight) {
    Start();
    const std::string alex = Register("alex", "Alex");
    const std::string mira =
        Register("mira", "Mira", Call("GET", "/api/referral/data/user", nullptr, alex).Body["referralCode"]);
    EXPECT_EQ(Report(mira, 1.5).Status, 400);
    EXPECT_EQ(Report(mira, -0.1).Status, 400);
    EXPECT_EQ(Report(mira, 0.1, "Banner").Status, 400);
    EXPECT_EQ(Call("POST", "/api/AdRevenue", {{"Revenue", "0.1"}, {"AdType", "Rewarded"}}, mira).Status, 400);

    // 0.15 USD is 75 crystals: the sixth report reaches 400 and earns what is left.
    std::vector<double> earned;
    for (int i = 0; i < 7; ++i) {
        const auto answer = Report(mira, 0.15, "Rewarded");
        ASSERT_EQ(answer.Status, 200) << answer.Text;
        earned.push_back(answer.Body["crystalRevenue"]);
        EXPECT_EQ(answer.Body["canEarnMore"], i < 5) << i;
        EXPECT_EQ(answer.Body["adType"], "Rewarded");
    }
    EXPECT_THAT(earned, ElementsAre(75, 75, 75, 75, 75, 25, 0));
    EXPECT_EQ(Balance(mira), 400);
    EXPECT_DOUBLE_EQ(Balance(alex), 40);  // a tenth on top for the inviter

    clock_.Set(QDateTime(QDate(2030, 1, 8), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(Report(mira, 0.01).Body["crystalRevenue"], 5);
    for (int i = 0; i < 38; ++i) Report(mira, 0.0001);
    const auto fortieth = Report(mira, 0.0001);
    EXPECT_EQ(fortieth.Body["canEarnMore"], false);
    EXPECT_EQ(Report(mira, 0.1).Body["crystalRevenue"], 0);

    const auto history = Call("GET", "/api/ads/history/user", nullptr, mira).Body;
    EXPECT_EQ(history["days"][0]["date"], "2030-01-08");
    EXPECT_EQ(history["days"][0]["adsCount"], 41);
    EXPECT_EQ(history["days"][1]["date"], "2030-01-07");
    EXPECT_EQ(history["totalAdsCount"], 48);
    const auto referrals = Call("GET", "/api/ads/history/referrals", nullptr, alex).Body;
    EXPECT_EQ(referrals["days"][1]["adsCount"], 7);
    EXPECT_DOUBLE_EQ(referrals["days"][1]["crystalsCount"], 40);
}

TEST_F(RewardBackendTest, ClicksWarnFromAFifthAndBlockFromTwoFifthsOfTheDaysImpressions) {
    Start();
    const std::string alex = Register("alex", "Alex");
    Report(alex, 0.01);
    EXPECT_EQ(Click(alex, 1).Body["showWarning"], false);  // fewer than five impressions
    for (int i = 0; i < 4; ++i) Report(alex, 0.01);
    auto status = Call("GET", "/api/AdClick/status", nullptr, alex).Body;
    EXPECT_EQ(status["showWarning"], true);
    EXPECT_DOUBLE_EQ(status["currentClickRatio"], 0.2);
    status = Click(alex, 1).Body;
    EXPECT_EQ(status["isBlocked"], true);
    EXPECT_EQ(status["blockAdUntil"], "2030-01-08T00:00:00.000Z");
    const auto blocked = Report(alex, 0.1);
    EXPECT_EQ(blocked.Body["crystalRevenue"], 0);
    EXPECT_EQ(blocked.Body["isAdBlocked"], true);
    EXPECT_EQ(Click(alex, 0).Status, 400);
    clock_.Advance(12 * 3600);
    EXPECT_EQ(Report(alex, 0.1).Body["crystalRevenue"], 50);
    EXPECT_EQ(Call("GET", "/api/games/M/captcha-status", nullptr, alex).Body, Json({{"showCaptcha", false}}));
    EXPECT_EQ(Call("GET", "/api/games/X/captcha-status", nullptr, alex).Status, 404);
}

TEST_F(RewardBackendTest, AnEndedWeekPaysItsTopThreeOnceUnderConcurrentRequests) {
    Start();
    std::vector<std::string> sessions;
    const char* accounts[] = {"alex", "mira", "sam"};
    for (int i = 0; i < 3; ++i) sessions.push_back(Register(accounts[i], accounts[i] + std::string("_p")));
    Report(sessions[0], 0.1);                    // 50
    Report(sessions[1], 0.2);                    // 100
    Report(sessions[2], 0.1);                    // 50, later than alex
    Report(sessions[2], 0.5, "Rewarded", true);  // watched in the hidden window: counts on no board

    const auto weekly = Call("GET", "/api/Leaderboard/weekly?limit=2", nullptr, sessions[2]);
    ASSERT_EQ(weekly.Status, 200) << weekly.Text;
    auto board = weekly.Body;
    EXPECT_EQ(board["entries"].size(), 2u);
    EXPECT_EQ(board["entries"][0]["nickname"], "mira_p");
    EXPECT_EQ(board["entries"][1]["nickname"], "alex_p");
    EXPECT_EQ(board["currentUserEntry"]["position"], 3);
    EXPECT_EQ(board["currentUserEntry"]["score"], 50);
    EXPECT_EQ(board["totalEntries"], 3);
    EXPECT_EQ(board["endDate"], "2030-01-14T00:00:00.000Z");
    EXPECT_EQ(Call("GET", "/api/Leaderboard/weekly?limit=0", nullptr, sessions[0]).Status, 400);

    clock_.Set(QDateTime(QDate(2030, 1, 14), QTime(0, 0, 1), Qt::UTC));
    for (int i = 0; i < 3; ++i) sessions[i] = Login(accounts[i]);
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] { Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, sessions[i % 3]); });
    for (auto& thread : threads) thread.join();

    const auto unviewed = Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, sessions[1]);
    ASSERT_EQ(unviewed.Status, 200) << unviewed.Text;
    const auto rewards = unviewed.Body;
    ASSERT_EQ(rewards["rewards"].size(), 1u) << rewards.dump();
    EXPECT_EQ(rewards["rewards"][0]["leaderboardType"], "Weekly");
    EXPECT_EQ(rewards["rewards"][0]["position"], 1);
    EXPECT_EQ(rewards["rewards"][0]["crystalsAwarded"], 300);
    EXPECT_DOUBLE_EQ(rewards["crystalBalance"], 400);
    EXPECT_DOUBLE_EQ(Balance(sessions[0]), 250);
    EXPECT_DOUBLE_EQ(Balance(sessions[2]), 400);  // 50, 250 from the hidden window and 100 for third place
    EXPECT_EQ(Call("POST", "/api/Leaderboard/rewards/mark-all-viewed", nullptr, sessions[1]).Status, 200);
    EXPECT_EQ(Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, sessions[1]).Body["rewards"], Json::array());
    EXPECT_EQ(Call("GET", "/api/Leaderboard/weekly", nullptr, sessions[1]).Body["entries"], Json::array());

    clock_.Set(QDateTime(QDate(2030, 2, 1), QTime(0, 0, 1), Qt::UTC));
    sessions[1] = Login("mira");
    const auto monthly = Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, sessions[1]).Body["rewards"];
    ASSERT_EQ(monthly.size(), 1u);
    EXPECT_EQ(monthly[0]["leaderboardType"], "AllTime");
    EXPECT_EQ(monthly[0]["crystalsAwarded"], 500);
}

TEST_F(RewardBackendTest, MarkingAllViewedLeavesAPrizeThatNoAnswerHasListedYet) {
    Start();
    Report(Register("mira", "mira_p"), 0.2);
    clock_.Set(QDateTime(QDate(2030, 1, 31), QTime(12, 0), Qt::UTC));
    const std::string session = Login("mira");
    const auto listed = Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, session).Body["rewards"];
    ASSERT_EQ(listed.size(), 1u) << listed.dump();
    EXPECT_EQ(listed[0]["leaderboardType"], "Weekly");

    // The month ends between the check and the mark, and the mark's own call settles its prize.
    clock_.Set(QDateTime(QDate(2030, 2, 1), QTime(0, 0, 1), Qt::UTC));
    EXPECT_EQ(Call("POST", "/api/Leaderboard/rewards/mark-all-viewed", nullptr, session).Status, 200);
    const auto left = Call("GET", "/api/Leaderboard/rewards/unviewed", nullptr, session).Body["rewards"];
    ASSERT_EQ(left.size(), 1u) << left.dump();
    EXPECT_EQ(left[0]["leaderboardType"], "AllTime");
}

TEST_F(RewardBackendTest, APromoCodePaysOncePerAccountAndFiveFailuresLockTheDoorForAnHour) {
    Start([](Json& rules) { AddRichCode(rules, 20); });
    const std::string alex = Register("alex", "Alex");
    const std::string mira = Register("mira", "Mira");
    const auto good = Redeem(alex, "welcome");
    EXPECT_EQ(good.Body, Json::parse(R"({"success":true,"amount":50.0,"crystalsBalance":50.0})"));
    EXPECT_EQ(Redeem(alex, "WELCOME").Body, Json({{"error", "promo_code_invalid"}}));
    EXPECT_EQ(Redeem(mira, "Rich").Status, 200);
    EXPECT_EQ(Redeem(alex, "RICH").Body["error"], "promo_code_invalid");        // its one redemption is gone
    EXPECT_EQ(Redeem(alex, "SUMMER2026").Body["error"], "promo_code_invalid");  // expired
    EXPECT_EQ(Redeem(alex, "nope").Body["error"], "promo_code_invalid");
    EXPECT_EQ(Redeem(alex, "").Body["error"], "promo_code_invalid");
    EXPECT_EQ(Redeem(alex, "FIRST100").Body["error"], "max_attempts_exceeded");
    clock_.Advance(30 * 60);
    EXPECT_EQ(Redeem(alex, "FIRST100").Body["error"], "max_attempts_exceeded");
    clock_.Advance(30 * 60);
    EXPECT_EQ(Redeem(alex, "FIRST100").Body["amount"], 100);
    EXPECT_EQ(Redeem(mira, "first100").Body["crystalsBalance"], 120);
}

TEST_F(RewardBackendTest, RedemptionsAtOnceUseACodeNoMoreThanItAllows) {
    Start([](Json& rules) { AddRichCode(rules, 20); });
    std::vector<std::string> sessions;
    for (const char* account : {"alex", "mira", "sam"}) sessions.push_back(Register(account, account));
    std::atomic<int> rich = 0;
    std::atomic<int> welcome = 0;
    std::vector<std::thread> threads;
    // Two tries at once from each account: three failures at most, below the lock-out.
    for (int i = 0; i < 6; ++i) {
        threads.emplace_back([&, i] {
            if (Redeem(sessions[i % 3], "RICH").Status == 200) ++rich;
            if (Redeem(sessions[i % 3], "WELCOME").Status == 200) ++welcome;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(rich, 1);
    EXPECT_EQ(welcome, 3);
    double total = 0;
    for (const auto& session : sessions) total += Balance(session);
    EXPECT_DOUBLE_EQ(total, 3 * 50 + 20);
}

TEST_F(RewardBackendTest, AWithdrawalNamesEachFaultByItsField) {
    Start([](Json& rules) { AddRichCode(rules); });
    const std::string alex = Register("alex", "Alex");
    ASSERT_EQ(Redeem(alex, "RICH").Status, 200);
    struct Case {
        std::string Method;
        double Amount;
        Json Fields;
        Json Currency;
        Json Errors;
    };
    const Json card = {{"cardNumber", "4111111111111111"}};
    const Case cases[] = {
        {"", 1000, card, nullptr, {{"methodId", {"method_id_required"}}}},
        {"card", 0, card, nullptr, {{"amount", {"amount_invalid"}}}},
        {"card", 999, card, nullptr, {{"amount", {"amount_too_low"}}}},
        {"card", 20001, card, nullptr, {{"amount", {"amount_too_high"}}}},
        {"card", 1000, {{"cardNumber", "4111111111111112"}}, nullptr, {{"cardNumber", {"invalid_format"}}}},
        {"card", 1000, Json::object(), nullptr, {{"cardNumber", {"required_field"}}}},
        {"card", 1000, card, "USD", {{"outputCurrency", {"invalid_format"}}}},
        {"card", 1000, card, "", {{"outputCurrency", {"invalid_format"}}}},
        {"card", 1000, card, 643, {{"outputCurrency", {"invalid_format"}}}},
        {"card", 6000, card, nullptr, {{"amount", {"insufficient_balance"}}}},
        {"phone", 1000, {{"phoneNumber", "+7999"}}, nullptr, {{"phoneNumber", {"invalid_format"}}}},
        {"email_gift", 1000, {{"email", "not-an-address"}}, nullptr, {{"email", {"invalid_format"}}}},
    };
    for (const Case& each : cases) {
        const auto answer = Withdraw(alex, each.Method, each.Amount, each.Fields, each.Currency);
        EXPECT_EQ(answer.Status, 400) << answer.Text;
        EXPECT_EQ(answer.Body, Json({{"Success", false}, {"CurrentCrystalBalance", 5000.0}, {"Errors", each.Errors}}))
            << answer.Text;
    }
    EXPECT_EQ(Withdraw(alex, "crypto", 1000, card).Status, 404);
    EXPECT_EQ(Call("GET", "/api/withdrawal/methods/crypto/details", nullptr, alex).Status, 404);
    EXPECT_EQ(
        Call("GET", "/api/withdrawal/methods/card/details", nullptr, alex).Body,
        Json::parse(
            R"({"available":true,"feePercentage":3.0,"minCrystalAmount":1000.0,"maxCrystalAmount":20000.0,"requiredFields":["cardNumber"]})"));

    const auto paid = Withdraw(alex, "card", 1000, card, "rub");
    EXPECT_EQ(paid.Body, Json::parse(R"({"Success":true,"CurrentCrystalBalance":4000.0,"Errors":{}})"));
    const auto history = Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body;
    EXPECT_EQ(history["transactions"][0]["amount"], 87.3);  // 90 roubles less 3 %
    EXPECT_EQ(history["transactions"][0]["currency"], "RUB");
    EXPECT_EQ(history["transactions"][0]["status"], "processing");
    EXPECT_EQ(history["totalWithdrawnCrystals"], 1000);
}

TEST_F(RewardBackendTest, ConcurrentWithdrawalsNeverOverdrawAndARefusedPayoutComesBack) {
    Start([](Json& rules) { AddRichCode(rules); });
    const std::string alex = Register("alex", "Alex");
    ASSERT_EQ(Redeem(alex, "RICH").Status, 200);
    std::atomic<int> accepted = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            if (Withdraw(alex, "email_gift", 1200, {{"email", "alex@example.com"}}).Status == 200) ++accepted;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(accepted, 4);
    EXPECT_DOUBLE_EQ(Balance(alex), 200);

    Start();  // the same data after a restart
    clock_.Advance(120);
    const auto history = Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body;
    ASSERT_EQ(history["transactions"].size(), 4u);
    for (const auto& transaction : history["transactions"]) EXPECT_EQ(transaction["status"], "completed");
    EXPECT_EQ(history["totalWithdrawnCrystals"], 4800);
}

TEST_F(RewardBackendTest, ARefusedDestinationIsRejectedAndThenRefunded) {
    Start([](Json& rules) { AddRichCode(rules); });
    const std::string alex = Register("alex", "Alex");
    ASSERT_EQ(Redeem(alex, "RICH").Status, 200);
    ASSERT_EQ(Withdraw(alex, "email_gift", 1000, {{"email", "refused@example.com"}}).Status, 200);
    const auto status = [&] {
        return Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body["transactions"][0]["status"];
    };
    EXPECT_EQ(status(), "processing");
    clock_.Advance(120);
    EXPECT_EQ(status(), "rejected");
    EXPECT_EQ(Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body["transactions"][0]["comment"],
              "The payout service refused this destination");
    EXPECT_DOUBLE_EQ(Balance(alex), 4000);
    clock_.Advance(120);
    EXPECT_EQ(status(), "refunded");
    EXPECT_DOUBLE_EQ(Balance(alex), 5000);
    EXPECT_EQ(Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body["totalWithdrawnCrystals"], 0);
}

TEST_F(RewardBackendTest, TheSettlementJobMovesPayoutsOnAsTheClockPassesTheirTimeWithoutAnyCall) {
    Start([](Json& rules) { AddRichCode(rules); });
    const std::string alex = Register("alex", "Alex");
    ASSERT_EQ(Redeem(alex, "RICH").Status, 200);
    ASSERT_EQ(Withdraw(alex, "email_gift", 1000, {{"email", "refused@example.com"}}).Status, 200);
    ASSERT_EQ(Withdraw(alex, "email_gift", 1000, {{"email", "alex@example.com"}}).Status, 200);
    const auto statuses = [&] {
        std::vector<std::string> found;
        for (const auto& row : Query("SELECT status FROM withdrawals ORDER BY id")) found.push_back(row[0]);
        return found;
    };
    const auto awaitStatuses = [&](const std::vector<std::string>& expected) {
        for (int i = 0; i < 250 && statuses() != expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return statuses();
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_THAT(statuses(), ElementsAre("processing", "processing"));
    clock_.Advance(120);
    EXPECT_THAT(awaitStatuses({"rejected", "completed"}), ElementsAre("rejected", "completed"));
    clock_.Advance(120);
    EXPECT_THAT(awaitStatuses({"refunded", "completed"}), ElementsAre("refunded", "completed"));
    EXPECT_DOUBLE_EQ(Balance(alex), 4000);
}

TEST_F(RewardBackendTest, TheWalletPaysInTheCurrencyAskedForAtItsRate) {
    Start([](Json& rules) { AddRichCode(rules); });
    const std::string alex = Register("alex", "Alex");
    ASSERT_EQ(Redeem(alex, "RICH").Status, 200);
    const Json account = {{"accountId", "P1234567"}};
    const auto details = Call("GET", "/api/withdrawal/methods/wallet/details", nullptr, alex).Body;
    EXPECT_EQ(details["pageUrl"], "https://wallet.zovu.invalid/payouts");
    EXPECT_EQ(details["feePercentage"], 2.0);
    EXPECT_FALSE(Call("GET", "/api/withdrawal/methods/card/details", nullptr, alex).Body.contains("pageUrl"));

    for (const Json& currency : {Json("GBP"), Json("")}) {
        EXPECT_EQ(Withdraw(alex, "wallet", 1000, account, currency).Body["Errors"],
                  Json({{"outputCurrency", {"invalid_format"}}}));
    }
    EXPECT_EQ(Withdraw(alex, "wallet", 1000, {{"accountId", "1234567"}}).Body["Errors"],
              Json({{"accountId", {"invalid_format"}}}));
    ASSERT_EQ(Withdraw(alex, "wallet", 2000, account, "eur").Status, 200);
    ASSERT_EQ(Withdraw(alex, "wallet", 2000, account, "USD").Status, 200);
    ASSERT_EQ(Withdraw(alex, "wallet", 1000, account).Status, 200);
    const auto history = Call("GET", "/api/withdrawal/user-transactions", nullptr, alex).Body["transactions"];
    ASSERT_EQ(history.size(), 3u);
    // Newest first: roubles by default, then dollars, then euros; 2 % fee, cut to the cent.
    EXPECT_EQ(history[0]["currency"], "RUB");
    EXPECT_EQ(history[0]["amount"], 88.2);
    EXPECT_EQ(history[1]["currency"], "USD");
    EXPECT_EQ(history[1]["amount"], 1.96);
    EXPECT_EQ(history[2]["currency"], "EUR");
    EXPECT_EQ(history[2]["amount"], 1.8);
    EXPECT_DOUBLE_EQ(Balance(alex), 0);
}

TEST_F(RewardBackendTest, GamesSyncSendsWhatChangedSinceTheETagThatTheClientHolds) {
    Start();
    const std::string alex = Register("alex", "Alex");
    const auto first = Call("POST", "/api/games/sync", Json::array(), alex).Body;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]["code"], "M");
    EXPECT_EQ(first[0]["isUpdated"], true);
    EXPECT_TRUE(QByteArray::fromBase64(QByteArray::fromStdString(first[1]["imageBytes"])).startsWith("\x89PNG"));
    Json known = Json::array();
    for (const auto& game : first) known.push_back({{"code", game["code"]}, {"eTag", game["eTag"]}});
    known[2]["eTag"] = "stale";
    const auto second = Call("POST", "/api/games/sync", known, alex).Body;
    EXPECT_EQ(second[0]["isUpdated"], false);
    EXPECT_EQ(second[0]["imageBytes"], nullptr);
    EXPECT_EQ(second[2]["isUpdated"], true);
    EXPECT_EQ(Call("POST", "/api/games/sync", {{"code", "M"}}, alex).Status, 400);
}

TEST_F(RewardBackendTest, ABadRulesFileStopsTheStartNamingItsField) {
    EXPECT_THAT([&] { Start([](Json& rules) { rules["WithdrawalMethods"][0]["Currency"] = "CHF"; }); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("sandbox/Rewards.json: WithdrawalMethods.card.Currency")));
    // Each start writes the rules it is given: the card's currency is put back first.
    EXPECT_THAT(
        [&] {
            Start([](Json& rules) {
                rules["WithdrawalMethods"][0]["Currency"] = "RUB";
                rules["WithdrawalMethods"][3]["OtherCurrencies"] = {"CHF"};
            });
        },
        testing::ThrowsMessage<std::runtime_error>(
            testing::HasSubstr("sandbox/Rewards.json: WithdrawalMethods.wallet.OtherCurrencies")));
    EXPECT_THAT(
        [&] {
            Start([](Json& rules) {
                rules["WithdrawalMethods"][3]["OtherCurrencies"] = {"USD"};
                rules["WithdrawalMethods"][3]["PageUrl"] = "javascript:1";
            });
        },
        testing::ThrowsMessage<std::runtime_error>(
            testing::HasSubstr("sandbox/Rewards.json: WithdrawalMethods.wallet.PageUrl")));
    EXPECT_THAT([&] { Start([](Json& rules) { rules["Surprise"] = 1; }); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Surprise")));
}

TEST_F(RewardBackendTest, ADatabaseFromANewerSandboxStopsTheStartAndKeepsItsData) {
    Start();
    const std::string alex = Register("alex", "Alex");
    sandbox_.reset();
    SetSchemaVersion(kSchemaVersion + 1);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("schema version")));
    SetSchemaVersion(kSchemaVersion);
    Start();
    EXPECT_DOUBLE_EQ(Balance(alex), 0);
}

}  // namespace
}  // namespace zovu::sandbox
