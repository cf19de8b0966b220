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

}  // namespace
}  // namespace zovu::client
