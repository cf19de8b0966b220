#pragma once

#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"

namespace zovu::client {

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

}  // namespace zovu::client
