/*
 * Brings up the two services with keys read from the content. The analytics key comes from a
 * settings record, the attribution key from a JSON file of its own. A mark in the preferences
 * tells the analytics whether this is the first launch.
 */
#include "client/shell/analytics/AnalyticsStartup.h"

#include "client/shell/analytics/TenjinAnalyticsController.h"
#include "client/shell/assets/SingletonDataAsset.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"
#include "platform/services/Analytics.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kFirstLaunchKey = "FirstLaunch";

// The base derives the file name from the type name, so renaming this struct changes which file is
// read. Without the file, ApiKey is empty.
struct AnalyticsSettings : SingletonDataAsset<AnalyticsSettings> {
    QString ApiKey;
    ZOVU_RECORD(AnalyticsSettings, ApiKey)
};

// Gives true once and writes the mark in the same call, so a second call already gives false. Only
// the presence of the key counts; its text is not read.
bool IsFirstLaunch() {
    if (PrefsManager::HasKey(kFirstLaunchKey)) return false;
    PrefsManager::SetString(kFirstLaunchKey, "false");
    return true;
}

}  // namespace

void AppMetricaActivator::Activate() {
    auto& analytics = services::Analytics::Instance();
    analytics.Activate({.ApiKey = AnalyticsSettings::Instance().ApiKey,
                        .FirstActivationAsUpdate = !IsFirstLaunch(),
                        .SessionTimeoutSeconds = 160,
                        .Logs = false,
                        .DataSending = true,
                        .AppOpenTracking = true,
                        .CrashReporting = true,
                        .SessionAutoTracking = true});
    analytics.SetDataSending(true);
}

void TenjinInitializer::Initialize() {
    // A JsonError while the key is read ends in a log line, and startup goes on.
    try {
        App().Provide<TenjinAnalyticsController>(
            ParseContent("resources/Tenjin.json").Require("SdkKeyAndroid").As<QString>());
    } catch (const JsonError& error) {
        Log::Error("TenjinAnalyticsController not found in Resources folder! {}", error.what());
    }
}

}  // namespace zovu::client
