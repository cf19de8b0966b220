/*
 * Sets up the reward windows over fake services and signs a player in, so that a derived test
 * starts with a session and a scripted balance. The constructor goes in a fixed order: fakes,
 * settings and services, saved state, windows, routes, and then the sign-in that uses those
 * routes. The helpers reach a window by the type of its controller and wait a second after each
 * opening or closing.
 */
#pragma once

#include <algorithm>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/scene/World.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {

/// The game's reward windows for a signed-in player, over a scripted backend.
class SignedInWindowsTest : public engine::UiTest {
protected:
    SignedInWindowsTest()
        : http_(services::FakeHttpClient::Provide()),
          shell_(services::FakeSystemShell::Provide()),
          analytics_(services::FakeAnalytics::Provide()) {
        services::FakeSignIn::Provide();
        analytics_.DeviceIdHash = "hash-of-device";
        RewardBackendSettings settings = ScriptedBackendSettings();
        engine::App().Provide<AdsRewardServices>(settings);
        // A returning player, whom no advice covers.
        PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
        RegisterRewardWindows();
        CreateRewardWindows();
        http_.Route("/api/user/balance", 200, R"({"crystals":12.5})");
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        AuthManager::Instance()->AuthGoogleAsync("token");
        // Gives the sign-in and what follows it a few steps to finish before the test body begins.
        Step(3);
    }

    template <class Controller>
    static Controller& Find() {
        // A controller is found even while inactive, but it has to be one of those created above,
        // as the result is dereferenced at once.
        return *engine::FindComponent<Controller>(engine::Inactive::Include);
    }

    /// Opens the window of that controller, and lets its answers come.
    template <class Controller>
    void OpenWindow() {
        // The task is not awaited, because it ends only when the window closes.
        Find<Controller>().ShowAsync();
        Advance(1);
    }

    template <class Controller>
    void CloseWindow() {
        Find<Controller>().view()->Close();
        Advance(1);
    }

    int RequestsTo(const QString& path) const {
        // Matches by part of the address, so "/api/user" also counts requests to
        // "/api/user/balance".
        return static_cast<int>(std::ranges::count_if(
            http_.Requests, [&](const engine::HttpRequest& request) { return request.Url.contains(path); }));
    }

    services::FakeHttpClient& http_;
    services::FakeSystemShell& shell_;
    services::FakeAnalytics& analytics_;
};

}  // namespace zovu::client::reward::windows
