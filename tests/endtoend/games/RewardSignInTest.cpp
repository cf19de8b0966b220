#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxBackend.h"

namespace zovu::client {
namespace {

using Json = nlohmann::json;

constexpr const char* kHiddenSignInCode = "947";

/// New installs, the first of which came through mira's link on a device that knows alex's account.
class RewardSignInTest : public testing::Test {
protected:
    RewardSignInTest() {
        const std::string miraSession = Login("mira", true);
        friendsCode_ = backend_.Call("GET", "/api/referral/data/user", {}, miraSession).value("referralCode", "");
        Install(device_, "alex", friendsCode_);
    }

    /// A first launch to come, on a device that knows the account, through a link with that code (none when empty).
    void Install(GameProcess& device, const QString& account, const std::string& code = {}) const {
        engine::Preferences saved = device.SavedData();
        saved.DeleteKey("ReferralRequested");
        engine::Preferences memory = device.DeviceMemory();
        if (!code.empty())
            memory.SetString(services::LocalAnalytics::kDeferredDeepLinkKey, QString::fromStdString(code));
        memory.SetString("Account", account);
        memory.SetString(services::LocalSignIn::CredentialKey(account), sandbox_.CredentialOf(account));
    }

    /// The account's session, registering it first when asked.
    std::string Login(const QString& account, bool registerFirst = false) const {
        const std::string idToken = backend_.IdToken(account);
        if (registerFirst) {
            backend_.Call("POST", "/api/auth/register",
                          {{"GoogleIdToken", idToken}, {"Nickname", account.toStdString() + "_plays"}});
        }
        return backend_.Call("POST", "/api/auth/google-login", {{"GoogleIdToken", idToken}}).value("token", "");
    }

    int MirasReferrals() const {
        return backend_.Call("GET", "/api/referral/data/user", {}, Login("mira")).value("totalReferrals", -1);
    }

    /// Through the settings' promo field, which every player sees.
    static void EnterHiddenCode(GameProcess& device) {
        device.Tap("MenuManager/settingsButton");
        device.Type("promoField", kHiddenSignInCode);
        device.Tap("redeemButton");
        device.AwaitShown("AuthGoogleWindowView/googleAuthButton");
    }

    /// Takes the one-time advice and waits for the feature's buttons and the counter.
    static void AwaitTheFeature(GameProcess& device) {
        device.Tap("RegisterAdviceWindowView/okButton");
        device.AwaitShown("helpButton");
        device.Await("the counter", [&] { return device.IsShown("crystalCounter"); });
    }

    const relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    Backend backend_{sandbox_};
    GameProcess device_{relay_, "Alex", &sandbox_};
    std::string friendsCode_;
};

TEST_F(RewardSignInTest, ANewInstallWithAFriendsCodeRegistersAndASecondDataFolderStandsApart) {
    ASSERT_FALSE(friendsCode_.empty());
    device_.Start();
    device_.AwaitShown("AuthGoogleWindowView/googleAuthButton");
    device_.Tap("AuthGoogleWindowView/googleAuthButton");
    device_.AwaitShown("RegisterWindowView/registerButton");
    EXPECT_EQ(device_.TextOf("RegisterWindowView/emailText"), "alex@example.com");
    EXPECT_EQ(device_.TextOf("RegisterWindowView/nicknameField"), "alex");

    // Each field is checked by the sandbox as it is left, and its refusal shows under it until it is mended.
    const auto awaitLine = [&](const QString& line, const QString& text) {
        device_.Await(line + " to say " + text, [&] { return device_.TextOf("RegisterWindowView/" + line) == text; });
    };
    device_.Type("RegisterWindowView/nicknameField", "Mira_Plays");
    device_.Type("RegisterWindowView/referralField", "NOSUCHCODE");
    awaitLine("nicknameError", "This nickname is taken. Try another.");
    device_.Type("RegisterWindowView/nicknameField", "alex");
    awaitLine("referralError", "There is no such friend's code.");
    device_.Type("RegisterWindowView/referralField", QString::fromStdString(friendsCode_));
    awaitLine("nicknameError", "");
    device_.Tap("RegisterWindowView/registerButton");
    AwaitTheFeature(device_);
    EXPECT_EQ(device_.TextOf("crystalCounter"), "0");
    device_.Quit();

    ASSERT_EQ(MirasReferrals(), 1);
    const Json referrals = backend_.Call("GET", "/api/referral/data/user", {}, Login("mira"));
    EXPECT_EQ(referrals["referrals"][0].value("nickname", ""), "alex");

    // After a restart the silent sign-in shows the feature at once, and no offer comes again.
    device_.Start();
    device_.AwaitShown("helpButton");
    EXPECT_FALSE(device_.IsShown("AuthGoogleWindowView/googleAuthButton"));

    // A second data folder, with mira's account and no link, signs her in to her own crystals beside alex's game.
    sandbox_.SetCrystals("mira", 42.5);
    GameProcess second{relay_, "Mira", &sandbox_};
    Install(second, "mira");
    second.Start();
    second.Tap("AuthGoogleWindowView/googleAuthButton");
    AwaitTheFeature(second);
    second.Await("mira's balance", [&] { return second.TextOf("crystalCounter") == "42.5"; });
    EXPECT_EQ(device_.TextOf("crystalCounter"), "0");
    second.Quit();
    device_.Quit();

    device_.Start();
    device_.AwaitShown("helpButton");
    device_.Await("alex's balance", [&] { return device_.TextOf("crystalCounter") == "0"; });
    EXPECT_EQ(device_.Ask("savedInt", {"RegisterAdviceWindowShown"}).toInt(), 1);
    device_.Quit();
    EXPECT_EQ(MirasReferrals(), 1);
}

TEST_F(RewardSignInTest, AGameKilledDuringARegistrationStartsCleanlyAndTheHiddenCodeLetsThePlayerIn) {
    struct Case {
        const char* DiesAt;
        /// Whether the sandbox has the player when the game dies.
        bool Registered;
    };
    const Case cases[] = {{"register-sent", false}, {"register-answered", true}};
    std::vector<std::unique_ptr<GameProcess>> devices;
    const QString accounts[] = {"alex", "sam"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.DiesAt);
        GameProcess& device = *devices.emplace_back(std::make_unique<GameProcess>(relay_, accounts[i], &sandbox_));
        Install(device, accounts[i], friendsCode_);
        device.Start(c.DiesAt);
        device.Tap("AuthGoogleWindowView/googleAuthButton");
        try {
            device.Tap("RegisterWindowView/registerButton");
        } catch (const std::runtime_error&) {
            // The registration left at once, and the game died with it before it could answer the tap.
        }
        device.AwaitDeath();
        EXPECT_EQ(MirasReferrals(), static_cast<int>(i) + (c.Registered ? 1 : 0));

        // The offer came once for this install, and the player has never signed in here: the hidden code is the way.
        device.Start();
        device.AwaitShown("MenuManager/settingsButton");
        EXPECT_FALSE(device.IsShown("AuthGoogleWindowView/googleAuthButton"));
        EXPECT_FALSE(device.IsShown("loginButton"));
        EnterHiddenCode(device);
        device.Tap("AuthGoogleWindowView/googleAuthButton");
        if (!c.Registered) {
            device.AwaitShown("RegisterWindowView/registerButton");
            EXPECT_EQ(device.TextOf("RegisterWindowView/referralField"), QString::fromStdString(friendsCode_));
            device.Tap("RegisterWindowView/registerButton");
        }
        AwaitTheFeature(device);
        device.Quit();
        EXPECT_EQ(MirasReferrals(), static_cast<int>(i) + 1) << "one registration, counted once";
    }
}

TEST_F(RewardSignInTest, AStoppedSandboxGivesAClearErrorAndTheWindowStillWorks) {
    device_.Start();
    device_.Tap("AuthGoogleWindowView/googleAuthButton");
    device_.AwaitShown("RegisterWindowView/registerButton");
    sandbox_.Stop();
    for (int tap = 0; tap < 2; ++tap) {
        device_.Tap("RegisterWindowView/registerButton");
        device_.Await("the error", [&] {
            return device_.TextOf("RegisterWindowView/emailError") == "Something went wrong. Try again.";
        });
    }
    device_.Tap("RegisterWindowView/closeButton");
    device_.Await("the close", [&] { return !device_.IsShown("RegisterWindowView"); });

    // The menu still works, and so does the way back in.
    EnterHiddenCode(device_);
    for (int tap = 0; tap < 2; ++tap) {
        device_.Tap("AuthGoogleWindowView/googleAuthButton");
        device_.Await("the error", [&] {
            return device_.TextOf("AuthGoogleWindowView/errorText") == "Something went wrong. Try again later.";
        });
    }
    device_.Tap("AuthGoogleWindowView/closeButton");
    device_.Await("the close", [&] { return !device_.IsShown("AuthGoogleWindowView"); });
    device_.Kill();
}

}  // namespace
}  // namespace zovu::client
