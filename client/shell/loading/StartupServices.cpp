/*
 * Brings the shared services up in separate steps that the staged loader awaits one after another
 * before each scene load. No step returns a result: a failed sign-in is logged and reported to
 * analytics, and loading goes on.
 */
#include "client/shell/loading/StartupServices.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shell/settings/SettingsSystem.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kStepPauseSeconds = 0.1f;

}  // namespace

void StartupServices::CheckDebugConsole() const {
    AnalyticsManager::ReportEvent("debugconsole_init_start");
    // Only looks for the object in the persistent scene and reports the outcome; nothing is
    // created.
    const bool present = App().GetWorld().PersistentScene().Find("DebugConsole") != nullptr;
    AnalyticsManager::ReportEvent(present ? "debugconsole_init_success" : "debugconsole_init_fail");
}

Task<> StartupServices::InitializeCloud() {
    // The flag is spent before the first wait, whatever comes of the sign-in, so later calls skip
    // the cloud read.
    const bool readsCloud = std::exchange(isFirstLoad_, false);
    AnalyticsManager::ReportEvent("gpg_init_start");

    GooglePlaySaveManager& cloud = GooglePlaySaveManager::Instance();
    log_.Debug("Waiting for Google Play authentication...");
    // Waits for an answer of either kind; whether the sign-in succeeded is checked afterwards.
    co_await Wait::Until([&cloud] { return cloud.HasReportedAuthentication(); });
    log_.Debug("Google Play authentication completed: {}", cloud.IsAuthenticated());

    if (!cloud.IsAuthenticated()) {
        log_.Debug("Not authenticated, skipping cloud save load");
        AnalyticsManager::ReportEvent("gpg_init_fail");
        co_return;
    }
    if (readsCloud) {
        log_.Debug("Authenticated, loading cloud saves...");
        const bool found = co_await cloud.LoadFromCloud();
        log_.Debug("Google Play cloud save load completed: {}", found ? "success" : "no data");
    }
    // Means that the sign-in worked: it is also sent when the cloud held no data or was not read
    // this time.
    AnalyticsManager::ReportEvent("gpg_init_success");
}

Task<> StartupServices::InitializePreferences() {
    log_.Debug("Calling PrefsManager.Initialize()");
    PrefsManager::Initialize();
    co_await Wait::Seconds(kStepPauseSeconds);
    log_.Debug("PrefsManager initialization completed");
}

Task<> StartupServices::InitializeWallet() {
    const CurrencyManager& wallet = CurrencyManager::Instance();
    // The balances are read even with logging off, because arguments are evaluated before Debug
    // checks Enabled.
    log_.Debug("Loaded currency - Coins: {}, Gems: {}", wallet.LoadCoins(), wallet.LoadGems());
    co_await Wait::Seconds(kStepPauseSeconds);
    log_.Debug("CurrencyManager initialization completed");
}

Task<> StartupServices::InitializeSettings() {
    log_.Debug("Settings loaded - Audio: {:.2f}, Controls: {:.2f}, Stats: {}, Nicknames: {}",
               SettingsSystem::GetAudioSettings().MusicVolume, SettingsSystem::GetControlSettings().SensitivityX,
               SettingsSystem::GetStatsSettings().ShowFPS, SettingsSystem::GetNicknamesSettings().IsVisible);
    co_await Wait::Seconds(kStepPauseSeconds);
    log_.Debug("SettingsSystem initialization completed");
}

}  // namespace zovu::client
