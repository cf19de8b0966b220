#include <QUrl>
#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {
namespace {

using Json = nlohmann::json;

constexpr const char* kWebClientId = "100000000001-zovu.sandbox.invalid";
/// What one impression of the device's ads earns: 0.02 US dollars at 500 crystals each.
constexpr double kCrystalsPerAd = 10;

/// The reward backend as another program sees it, through the sandbox's routes.
class Backend {
public:
    explicit Backend(const SandboxProcess& sandbox) : sandbox_(sandbox) {}

    Json Call(const std::string& method, const std::string& path, const Json& body = {},
              const std::string& session = {}, int* status = nullptr) const {
        httplib::SSLClient client("127.0.0.1", QUrl(sandbox_.Url()).port());
        client.set_ca_cert_path(qUtf8Printable(sandbox_.CertificatePath()));
        httplib::Headers headers = {{"Client-Version", "1.0.0"}, {"Game-Name", "M"}};
        if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
        const auto answer =
            method == "GET" ? client.Get(path, headers) : client.Post(path, headers, body.dump(), "application/json");
        if (!answer) throw std::runtime_error("The sandbox did not answer " + path);
        if (status) *status = answer->status;
        return answer->body.empty() ? Json() : Json::parse(answer->body, nullptr, false);
    }

    std::string IdToken(const QString& account) const {
        const Json body = {{"account", account.toStdString()},
                           {"credential", sandbox_.CredentialOf(account).toStdString()},
                           {"audience", kWebClientId}};
        return Call("POST", "/signin/token", body).value("idToken", "");
    }

    void Register(const QString& account, const std::string& nickname) const {
        int status = 0;
        Call("POST", "/api/auth/register", {{"GoogleIdToken", IdToken(account)}, {"Nickname", nickname}}, {}, &status);
        if (status != 200) throw std::runtime_error("The sandbox refused the registration");
    }

    std::string SessionOf(const QString& account) const {
        return Call("POST", "/api/auth/google-login", {{"GoogleIdToken", IdToken(account)}}).value("token", "");
    }

private:
    const SandboxProcess& sandbox_;
};

/// A player whom the backend knows, on a device that knows the account and has signed in to the feature before.
class RewardTest : public testing::Test {
protected:
    RewardTest() {
        backend_.Register("sam", "sam_plays");
        engine::Preferences memory = device_.DeviceMemory();
        memory.SetString("Account", "sam");
        memory.SetString(services::LocalSignIn::CredentialKey("sam"), sandbox_.CredentialOf("sam"));
        device_.SavedData().SetInt("HasLoggedInBefore", 1);
    }

    void StartSignedIn() {
        device_.Start();
        device_.AwaitShown("MenuManager");
        device_.Await("the silent sign-in", [&] { return device_.Ask("rewardSignedIn").toBool(); });
    }

    /// One ad on the overlay, clicked or not, watched to its end.
    void Watch(const QString& kind, bool click) {
        device_.Await("an ad", [&] { return device_.Ask("showAd", {kind}).toBool(); });
        device_.AwaitShown("clickButton");
        if (click) device_.Tap("clickButton");
        device_.Await("the ad's end", [&] {
            const QString text = device_.TextOf("closeButton");
            return text == "Continue" || text == "Collect";
        });
        device_.Tap("closeButton");
    }

    double ServerCrystals() const {
        return backend_.Call("GET", "/api/user/balance", {}, backend_.SessionOf("sam")).value("crystals", -1.0);
    }

    void AwaitGameCrystals(double crystals) {
        device_.Await("the game's balance", [&] {
            const QVariant shown = device_.Ask("crystals");
            return !shown.isNull() && std::abs(shown.toDouble() - crystals) < 0.01;
        });
    }

    const relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    Backend backend_{sandbox_};
    GameProcess device_{relay_, "Sam", &sandbox_};
};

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

}  // namespace
}  // namespace zovu::client
