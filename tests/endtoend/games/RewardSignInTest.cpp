#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxBackend.h"

namespace zovu::client {
namespace {

using Json = nlohmann::json;

/// A new install that came through mira's link, on a device that knows alex's account.
class RewardSignInTest : public testing::Test {
protected:
    RewardSignInTest() {
        const std::string miraSession = Login("mira", true);
        friendsCode_ = backend_.Call("GET", "/api/referral/data/user", {}, miraSession).value("referralCode", "");
        engine::Preferences saved = device_.SavedData();
        saved.DeleteKey("ReferralRequested");
        engine::Preferences memory = device_.DeviceMemory();
        memory.SetString(services::LocalAnalytics::kDeferredDeepLinkKey, QString::fromStdString(friendsCode_));
        memory.SetString("Account", "alex");
        memory.SetString(services::LocalSignIn::CredentialKey("alex"), sandbox_.CredentialOf("alex"));
    }

    /// The account's session, registering it first when asked.
    std::string Login(const QString& account, bool registerFirst = false) const {
        const std::string idToken = backend_.IdToken(account);
        if (registerFirst)
            backend_.Call("POST", "/api/auth/register", {{"GoogleIdToken", idToken}, {"Nickname", "mira_plays"}});
        return backend_.Call("POST", "/api/auth/google-login", {{"GoogleIdToken", idToken}}).value("token", "");
    }

    const relay::RelayProcess relay_;
    SandboxProcess sandbox_;
    Backend backend_{sandbox_};
    GameProcess device_{relay_, "Alex", &sandbox_};
    std::string friendsCode_;
};

TEST_F(RewardSignInTest, ANewInstallWithAFriendsCodeRegistersAndFindsTheFeature) {
    ASSERT_FALSE(friendsCode_.empty());
    device_.Start();
    device_.AwaitShown("AuthGoogleWindowView/googleAuthButton");
    device_.Tap("AuthGoogleWindowView/googleAuthButton");
    device_.AwaitShown("RegisterWindowView/registerButton");
    EXPECT_EQ(device_.TextOf("RegisterWindowView/emailText"), "alex@example.com");
    device_.Tap("RegisterWindowView/registerButton");
    device_.AwaitShown("RegisterAdviceWindowView/okButton");
    device_.Tap("RegisterAdviceWindowView/okButton");
    device_.AwaitShown("helpButton");
    device_.Await("the counter", [&] { return device_.IsShown("crystalCounter"); });
    // The backend's "not registered" is in this run's log as an error, which a clean quit would refuse.
    device_.Kill();

    const Json referrals = backend_.Call("GET", "/api/referral/data/user", {}, Login("mira"));
    ASSERT_EQ(referrals.value("totalReferrals", 0), 1) << referrals.dump();
    EXPECT_EQ(referrals["referrals"][0].value("nickname", ""), "alex");

    // After a restart the silent sign-in shows the feature at once, and no offer comes again.
    device_.Start();
    device_.AwaitShown("helpButton");
    EXPECT_FALSE(device_.IsShown("AuthGoogleWindowView/googleAuthButton"));
    device_.Quit();
}

}  // namespace
}  // namespace zovu::client
