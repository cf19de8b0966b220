#include "client/shell/save/PrefsManager.h"

#include <exception>

#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr double kCloudSaveDebounceSeconds = 2;

Preferences& Store() {
    return App().Get<Preferences>();
}

}  // namespace

int PrefsManager::GetInt(const QString& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PrefsManager::GetFloat(const QString& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
QString PrefsManager::GetString(const QString& key, const QString& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PrefsManager::GetBool(const QString& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
bool PrefsManager::HasKey(const QString& key) {
    return Store().HasKey(key);
}

void PrefsManager::SetInt(const QString& key, int value) {
    Store().SetInt(key, value);
}
void PrefsManager::SetFloat(const QString& key, float value) {
    Store().SetFloat(key, value);
}
void PrefsManager::SetString(const QString& key, const QString& value) {
    Store().SetString(key, value);
}
void PrefsManager::SetBool(const QString& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void PrefsManager::Save() {
    auto& self = App().Get<PrefsManager>();
    if (self.batchDepth_ > 0) {
        self.saveDue_ = true;
        return;
    }
    Store().Save();
    SaveToCloudIfAuthenticated();
}

PrefsManager::SaveBatch::SaveBatch() : uncaught_(std::uncaught_exceptions()) {
    ++App().Get<PrefsManager>().batchDepth_;
}

PrefsManager::SaveBatch::~SaveBatch() {
    auto& self = App().Get<PrefsManager>();
    if (--self.batchDepth_ > 0 || !std::exchange(self.saveDue_, false)) return;
    if (std::uncaught_exceptions() > uncaught_) {
        Log::Error("[PrefsManager] An action failed halfway, so its changes are not saved");
        return;
    }
    Save();
}

bool PrefsManager::IsBatching() {
    return App().Get<PrefsManager>().batchDepth_ > 0;
}

void PrefsManager::SaveToCloudIfAuthenticated() {
    auto* cloud = App().IsQuitting() ? nullptr : App().Find<GooglePlaySaveManager>();
    auto& lastSave = App().Get<PrefsManager>().lastCloudSaveTime_;
    const double now = Time::RealNow();
    const double elapsed = now - lastSave;
    Log::Debug(
        "[PrefsManager] SaveToCloudIfAuthenticated - Manager: {}, Auth: {}, CanSave: {}, TimeSinceLastSave: {:.1f}s",
        cloud != nullptr, cloud && cloud->IsAuthenticated(), cloud && cloud->CanSaveToCloud(), elapsed);

    if (!cloud || !cloud->IsAuthenticated() || !cloud->CanSaveToCloud()) {
        Log::Debug("[PrefsManager] Skipping cloud save - conditions not met");
    } else if (elapsed + Time::kTolerance < kCloudSaveDebounceSeconds) {
        Log::Debug("[PrefsManager] Skipping cloud save - debounce ({:.1f}s remaining)",
                   kCloudSaveDebounceSeconds - elapsed);
    } else {
        Log::Debug("[PrefsManager] Starting cloud save...");
        lastSave = now;
        cloud->SaveToCloud();
    }
}

void PrefsManager::Initialize() {
    App().Get<PrefsManager>();
}

}  // namespace zovu::client
