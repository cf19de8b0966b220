#pragma once

#include <QUrl>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/services/local/LocalSignIn.h"
#include "tests/endtoend/games/GameProcess.h"
#include "tests/endtoend/games/SandboxBackend.h"

namespace zovu::client {

using Json = nlohmann::json;

/// What one impression of the device's ads earns: 0.02 US dollars at 500 crystals each.
constexpr double kCrystalsPerAd = 10;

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
