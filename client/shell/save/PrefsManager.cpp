/*
 * Passes reads and writes on to the engine's `Preferences` and decides when changes go to disk and
 * to the cloud. Setters touch only the store; `Save` notes the revision, writes to disk and then
 * requests the upload. While a `SaveBatch` is open, `Defer` turns a save into a note, which the
 * outermost batch settles when it ends. The depth is shared by the whole application, so a batch
 * opened in one place holds back saves asked for in another.
 */
#include "client/shell/save/PrefsManager.h"

#include <exception>

#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/cloud/LocalRevision.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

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
    // Only a stored 1 is true; a 2 reads as false, whatever the default.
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
    if (Defer()) return;
    // Only a device that keeps a cloud save counts revisions, and the store has not changed since the last count.
    if (App().Find<GooglePlaySaveManager>() && Store().HasChanges()) LocalRevision::Instance().NoteChanges();
    SaveLocally();
    SaveToCloudIfAuthenticated();
}

void PrefsManager::SaveLocally() {
    if (!Defer()) Store().Save();
}

bool PrefsManager::Defer() {
    auto& self = App().Get<PrefsManager>();
    if (self.batchDepth_ == 0) return false;
    self.saveDue_ = true;
    return true;
}

// Remembers how many exceptions are already in flight, so that a batch opened during unwinding is
// not taken for a failed one: 1 here and still 1 at its end means that its own action succeeded.
PrefsManager::SaveBatch::SaveBatch() : uncaught_(std::uncaught_exceptions()) {
    ++App().Get<PrefsManager>().batchDepth_;
}

PrefsManager::SaveBatch::~SaveBatch() {
    auto& self = App().Get<PrefsManager>();
    // An inner batch leaves the note to the outermost one. By the time `Save` runs below, the
    // depth is 0, so `Defer` lets it through, and the note is already cleared.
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
    // What changes while the game is torn down goes up at the next start.
    if (App().IsQuitting()) return;
    if (auto* cloud = App().Find<GooglePlaySaveManager>()) cloud->RequestUpload();
}

void PrefsManager::Initialize() {
    App().Get<PrefsManager>();
}

}  // namespace zovu::client
