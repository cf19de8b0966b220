#pragma once

#include <limits>
#include <memory>

#include "client/shell/cloud/GameSaveData.h"
#include "client/shell/cloud/GooglePlayAuthManager.h"

namespace zovu::client {

class CloudSaveManager;

/// Mirrors a signed-in player's progress into the cloud. It starts a silent sign-in when it is made.
///
/// Each download is weighed by revisions (see `DecideSync`): a record replaces the local values only when it is newer
/// than what the device and the cloud last agreed on, and local changes that the cloud lacks go up instead. So that an
/// upload cannot bury progress made elsewhere, none starts between a sign-in and a download that succeeded (a failed
/// download is tried again later), and each reads the record first: one that changed since is weighed in the same way.
/// Uploads come at most once in two seconds, a later request waits for the end of that window, and pausing, losing
/// focus or quitting uploads at once.
class GooglePlaySaveManager : public QObject, public engine::Singleton<GooglePlaySaveManager> {
    Q_OBJECT

public:
    GooglePlaySaveManager();
    ~GooglePlaySaveManager() override;

    bool IsAuthenticated() const { return auth_.IsAuthenticated(); }
    /// Whether the first sign-in attempt has been reported, for those who may have missed the signal.
    bool HasReportedAuthentication() const { return hasReportedAuthentication_; }
    bool CanSaveToCloud() const;
    bool IsUploading() const { return upload_.IsRunning(); }
    /// Whether the last upload was refused because the account's cloud has no room: the progress stays on the device.
    bool IsCloudFull() const { return isCloudFull_; }

    void Authenticate() { auth_.Authenticate(); }
    /// Signs in silently unless signed in already: the device's one account may have been chosen elsewhere since.
    void FollowDeviceAccount() {
        if (!IsAuthenticated()) auth_.Initialize();
    }
    void AuthenticateFromMenu();
    void SignOut();

    /// Uploads whatever local changes the cloud lacks: at once, or at the end of the two seconds after the last upload.
    void RequestUpload(bool now = false);
    /// Downloads the record and weighs it against the local values. Gives whether there was one.
    engine::Task<bool> LoadFromCloud();

signals:
    void OnAuthenticationComplete(bool signedIn);
    void OnMenuAuthenticated();
    void OnSaveComplete(bool succeeded);
    void CloudFullChanged(bool full);
    /// Null unless a record replaced the local values.
    void OnLoadComplete(const zovu::client::GameSaveData* record);

private:
    /// What the cloud held when this device last heard of it: a change since then came from elsewhere.
    struct CloudMark {
        int Revision = -1;  // -1 for no record
        QString Digest;
        bool operator==(const CloudMark&) const = default;
    };
    static CloudMark MarkOf(const std::optional<GameSaveData>& record);

    void HandleAuthentication(bool signedIn);
    bool HasSyncedAccount() const;
    /// Whether the record replaced the local values.
    bool Reconcile(const std::optional<GameSaveData>& record);
    bool Apply(const GameSaveData& record);
    engine::Task<> UploadChanges();
    void ScheduleRetry();
    void SetCloudFull(bool full);

    GooglePlayAuthManager auth_;
    std::unique_ptr<CloudSaveManager> cloud_;
    engine::Task<> retry_;
    engine::Task<> upload_;
    // Real time, so that setting the device's clock back cannot hold up uploads.
    double lastUploadTime_ = -std::numeric_limits<double>::infinity();
    CloudMark cloudMark_;
    int failedDownloads_ = 0;
    bool hasReportedAuthentication_ = false;
    bool isMenuAuthAttempt_ = false;
    bool awaitsDownload_ = true;  // Until a download has been weighed, so that no half-applied state goes up.
    bool uploadsNow_ = false;
    bool uploadsAgain_ = false;
    bool isCloudFull_ = false;
};

}  // namespace zovu::client
