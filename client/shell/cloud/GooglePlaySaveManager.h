#pragma once

#include <memory>

#include "client/shell/cloud/GameSaveData.h"
#include "client/shell/cloud/GooglePlayAuthManager.h"

namespace zovu::client {

class CloudSaveManager;

/// Mirrors a signed-in player's progress into the cloud. It starts a silent sign-in when it is made.
///
/// A downloaded record wins over the local values. So that an upload cannot bury progress made elsewhere, none starts
/// between a sign-in and the end of its download; and for an account that this device has not synced with, none until
/// a download has been applied or has found nothing.
class GooglePlaySaveManager : public QObject, public engine::Singleton<GooglePlaySaveManager> {
    Q_OBJECT

public:
    GooglePlaySaveManager();
    ~GooglePlaySaveManager() override;

    bool IsAuthenticated() const { return auth_.IsAuthenticated(); }

    /// Whether the first sign-in attempt has been reported, for those who may have missed the signal.
    bool HasReportedAuthentication() const { return hasReportedAuthentication_; }
    bool CanSaveToCloud() const;

    void Authenticate() { auth_.Authenticate(); }
    void AuthenticateFromMenu();
    void SignOut();

    engine::Task<> SaveToCloud();

    /// Downloads the record and applies it. Gives whether there was one.
    engine::Task<bool> LoadFromCloud();

signals:
    void OnAuthenticationComplete(bool signedIn);
    void OnMenuAuthenticated();
    void OnSaveComplete(bool succeeded);
    /// Null when no record came.
    void OnLoadComplete(const zovu::client::GameSaveData* record);

private:
    void HandleAuthentication(bool signedIn);
    bool HasSyncedAccount() const;
    void Apply(const GameSaveData* record);
    void ScheduleRetry();

    GooglePlayAuthManager auth_;
    std::unique_ptr<CloudSaveManager> cloud_;
    engine::Task<> retry_;
    int failedDownloads_ = 0;
    bool hasReportedAuthentication_ = false;
    bool isMenuAuthAttempt_ = false;
    bool awaitsDownload_ = true;  // Until the download has been applied, so that no half-applied state goes up.
};

}  // namespace zovu::client
