#include "client/shell/cloud/GooglePlaySaveManager.h"

#include "client/shell/cloud/CloudSaveManager.h"
#include "client/shell/cloud/GameDataApplier.h"
#include "client/shell/cloud/GameDataCollector.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kSaveFileName = "GameSave";
constexpr const char* kSyncedAccountKey = "CloudSave_SyncedAccount";
constexpr int kMaxRetryExponent = 6;

}  // namespace

GooglePlaySaveManager::GooglePlaySaveManager() : cloud_(std::make_unique<CloudSaveManager>(kSaveFileName)) {
    connect(&auth_, &GooglePlayAuthManager::OnAuthenticationComplete, this,
            &GooglePlaySaveManager::HandleAuthentication);
    auth_.Initialize();
}

GooglePlaySaveManager::~GooglePlaySaveManager() = default;

bool GooglePlaySaveManager::CanSaveToCloud() const {
    return !awaitsDownload_ && HasSyncedAccount();
}

void GooglePlaySaveManager::AuthenticateFromMenu() {
    isMenuAuthAttempt_ = true;
    Authenticate();
}

void GooglePlaySaveManager::SignOut() {
    retry_.Stop();
    auth_.SignOut();
}

Task<> GooglePlaySaveManager::SaveToCloud() {
    auto data = IsAuthenticated() && CanSaveToCloud() ? GameDataCollector::CollectCurrentGameData() : std::nullopt;
    bool succeeded = false;
    if (data) succeeded = co_await cloud_->SaveToCloud(*std::move(data));
    emit OnSaveComplete(succeeded);
}

Task<bool> GooglePlaySaveManager::LoadFromCloud() {
    CloudDownload download;
    if (IsAuthenticated()) {
        const QString account = auth_.AccountId();
        awaitsDownload_ = true;
        download = co_await cloud_->LoadFromCloud();
        if (account != auth_.AccountId()) {
            download = {};
        } else {
            download.Failed ? ScheduleRetry() : Apply(download.Record ? &*download.Record : nullptr);
            awaitsDownload_ = false;
        }
    }
    emit OnLoadComplete(download.Record ? &*download.Record : nullptr);
    co_return download.Record.has_value();
}

void GooglePlaySaveManager::HandleAuthentication(bool signedIn) {
    hasReportedAuthentication_ = true;
    awaitsDownload_ = true;
    const bool fromMenu = std::exchange(isMenuAuthAttempt_, false);
    emit OnAuthenticationComplete(signedIn);
    if (signedIn && fromMenu) emit OnMenuAuthenticated();
}

bool GooglePlaySaveManager::HasSyncedAccount() const {
    return PrefsManager::GetString(kSyncedAccountKey) == auth_.AccountId();
}

void GooglePlaySaveManager::Apply(const GameSaveData* record) {
    retry_.Stop();
    failedDownloads_ = 0;
    if (!record || GameDataApplier::ApplySaveData(*record))
        PrefsManager::SetString(kSyncedAccountKey, auth_.AccountId());
    PrefsManager::Save();
}

void GooglePlaySaveManager::ScheduleRetry() {
    retry_.Stop();
    // On a synced device a late download would undo what has been played since the start.
    if (HasSyncedAccount()) return;
    const int delay = 1 << std::min(++failedDownloads_, kMaxRetryExponent);
    retry_ = After(this, static_cast<float>(delay), [this] { LoadFromCloud(); });
}

}  // namespace zovu::client

#include "moc_GooglePlaySaveManager.cpp"
