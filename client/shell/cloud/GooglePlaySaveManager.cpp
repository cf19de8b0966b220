/*
 * Keeps the local progress and one cloud saved game in step for the signed-in account. A sign-in
 * result holds uploads back until LoadFromCloud has passed the cloud's record to Reconcile, which
 * acts on the decision of DecideSync. Later uploads go through RequestUpload into a single
 * UploadChanges loop, which reads the cloud again and reconciles anew if it no longer matches
 * cloudMark_. Both paths compare the account again after a cloud call, since it may have changed
 * during the wait.
 */
#include "client/shell/cloud/GooglePlaySaveManager.h"

#include "client/shell/cloud/CloudSaveManager.h"
#include "client/shell/cloud/GameDataApplier.h"
#include "client/shell/cloud/LocalRevision.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/services/SavedGames.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kSaveFileName = "GameSave";
constexpr double kUploadWindowSeconds = 2;
constexpr int kMaxRetryExponent = 6;

QString Describe(const GameSaveData& record) {
    return QString("revision %1 of %2 (%3)")
        .arg(record.Revision)
        .arg(record.SavedAt > 0 ? FormatTicks(record.SavedAt) : QString("unknown time"))
        .arg(record.GetDisplayInfo());
}

/// Both sides changed since they last agreed, and the progress of one is gone: an error, whose record stays in the log.
void LogLoser(const GameSaveData& winner, const GameSaveData& loser, const char* loserName) {
    Log::Error("[CloudSave] The cloud and this device both changed; {} wins over {}, and {}'s is dropped: {}",
               Describe(winner), Describe(loser), loserName, ToJson(loser));
}

}  // namespace

GooglePlaySaveManager::GooglePlaySaveManager() : cloud_(std::make_unique<CloudSaveManager>(kSaveFileName)) {
    connect(&auth_, &GooglePlayAuthManager::OnAuthenticationComplete, this,
            &GooglePlaySaveManager::HandleAuthentication);
    // A phone may end a paused game without another word.
    connect(&App(), &Application::PauseChanged, this, [this](bool paused) {
        if (paused) RequestUpload(true);
    });
    connect(&App(), &Application::FocusChanged, this, [this](bool focused) {
        if (!focused) RequestUpload(true);
    });
    connect(&App(), &Application::Quitting, this, [this] { RequestUpload(true); });
    // Comes last because Initialize can emit its result before it returns, and the handler must be
    // connected by then.
    auth_.Initialize();
}

GooglePlaySaveManager::~GooglePlaySaveManager() = default;

bool GooglePlaySaveManager::CanSaveToCloud() const {
    // An upload needs a finished download and an account that this device has agreed with before;
    // otherwise it could replace progress that was never weighed.
    return IsAuthenticated() && !awaitsDownload_ && HasSyncedAccount();
}

void GooglePlaySaveManager::AuthenticateFromMenu() {
    isMenuAuthAttempt_ = true;
    Authenticate();
}

void GooglePlaySaveManager::SignOut() {
    // A pending retry would otherwise still run and report a load with no account signed in.
    retry_.Stop();
    auth_.SignOut();
}

void GooglePlaySaveManager::RequestUpload(bool now) {
    if (!CanSaveToCloud()) return;
    // An urgent request stays urgent when an ordinary one follows it.
    uploadsNow_ |= now;
    if (upload_.IsRunning()) {
        // The running loop may already have read the progress, so it is asked for one more round
        // instead of being joined by a second upload.
        uploadsAgain_ = true;
    } else {
        upload_ = UploadChanges();
    }
}

Task<> GooglePlaySaveManager::UploadChanges() {
    do {
        uploadsAgain_ = false;
        // Groups ordinary requests: if the last upload began at second 10, a request at 10.5 waits
        // until about 12. An urgent one ends the wait at once.
        co_await Wait::Until([this] {
            return uploadsNow_ || Time::RealNow() + Time::kTolerance >= lastUploadTime_ + kUploadWindowSeconds;
        });
        uploadsNow_ = false;
        const QString account = auth_.AccountId();
        auto record = CanSaveToCloud() ? LocalRevision::Instance().NoteChanges() : std::nullopt;
        // With revision 5 agreed, a local 5 sends nothing and a local 6 goes up. The continue
        // jumps to the loop's condition, so a request made during the wait still gets its round.
        if (!record || record->Revision <= LocalRevision::Instance().Of(account).Agreed.value_or(0)) continue;

        // The revision is on the disk before it can be in the cloud, so that a kill in between finds them alike.
        PrefsManager::SaveLocally();
        lastUploadTime_ = Time::RealNow();
        const CloudDownload current = co_await cloud_->LoadFromCloud();
        // The record belongs to the account from before the wait and must not be weighed for
        // another.
        if (account != auth_.AccountId()) co_return;
        bool succeeded = !current.Failed;
        if (succeeded && MarkOf(current.Record) != cloudMark_) {
            // Another device uploaded meanwhile; whatever the weighing leaves to upload goes up in the next round.
            Reconcile(current.Record);
            // If Reconcile wants an upload, its RequestUpload finds this loop running and sets
            // uploadsAgain_, which is tested next.
            continue;
        }
        // What changed while the record was read goes up too.
        if (succeeded) record = LocalRevision::Instance().NoteChanges();
        if (succeeded) succeeded = record.has_value();
        if (succeeded) {
            const QString error = co_await cloud_->SaveToCloud(*record);
            succeeded = error.isEmpty();
            SetCloudFull(error == services::SavedGames::kFull);
        }
        // A commit that ends after a change of account must not be noted as the new account's
        // state.
        if (succeeded && account == auth_.AccountId()) {
            cloudMark_ = MarkOf(record);
            LocalRevision::Instance().Uploaded(account, record->Revision);
            PrefsManager::SaveLocally();
        }
        emit OnSaveComplete(succeeded);
        // The next save, pause or start tries again.
        if (!succeeded) co_return;
    } while (uploadsAgain_);
}

// The result tells whether a record was downloaded, not whether it was applied. OnLoadComplete
// carries the record only if it was applied, and null otherwise, also when nobody is signed in.
Task<bool> GooglePlaySaveManager::LoadFromCloud() {
    CloudDownload download;
    bool applied = false;
    if (IsAuthenticated()) {
        const QString account = auth_.AccountId();
        // Holds uploads back until the record is dealt with. A failed download leaves this set, so
        // nothing goes up before a later one succeeds.
        awaitsDownload_ = true;
        download = co_await cloud_->LoadFromCloud();
        if (account != auth_.AccountId()) {
            // Emptied so that the former account's record is not reported as the present one's.
            download = {};
        } else if (download.Failed) {
            ScheduleRetry();
        } else {
            retry_.Stop();
            failedDownloads_ = 0;
            LocalRevision::Instance().LearnServerTime(download.ServerTicks);
            applied = Reconcile(download.Record);
        }
    }
    // The pointer leads into a local variable, so a handler must not keep it after the signal.
    emit OnLoadComplete(applied ? &*download.Record : nullptr);
    co_return download.Record.has_value();
}

bool GooglePlaySaveManager::Reconcile(const std::optional<GameSaveData>& record) {
    LocalRevision& revisions = LocalRevision::Instance();
    const QString account = auth_.AccountId();
    const auto local = revisions.NoteChanges();
    // Without a local side there is nothing to weigh, and uploads that are held back stay so.
    if (!local) return false;

    cloudMark_ = MarkOf(record);
    std::optional<CloudRevision> cloud;
    if (record) cloud = CloudRevision{record->Revision, record->SavedAt, record->Digest() == local->Digest()};
    const DeviceRevision device = revisions.Of(account);
    const SyncDecision decision = DecideSync(device, cloud);
    Log::Info("[CloudSave] This device holds revision {}, agreed on {}; the cloud {}", device.Local,
              device.Agreed ? QString::number(*device.Agreed) : QString("nothing"),
              record ? QString::number(record->Revision) : QString("nothing"));

    bool applied = false;
    switch (decision.Step) {
        case SyncStep::Keep:
        case SyncStep::Agree:
            revisions.Agree(account, decision.Revision, device.ChangedAt);
            awaitsDownload_ = false;
            break;
        case SyncStep::Apply:
            if (decision.Conflict) LogLoser(*record, *local, "this device");
            applied = Apply(*record);
            break;
        case SyncStep::Upload:
            if (decision.Conflict) LogLoser(*local, *record, "the cloud");
            revisions.PrepareUpload(account, decision.Revision);
            awaitsDownload_ = false;
            break;
    }
    PrefsManager::SaveLocally();
    // Comes after the hold is lifted and the prepared revision is saved; while awaitsDownload_ is
    // set, RequestUpload would return without effect.
    if (decision.Step == SyncStep::Upload) RequestUpload(true);
    return applied;
}

bool GooglePlaySaveManager::Apply(const GameSaveData& record) {
    LocalRevision& revisions = LocalRevision::Instance();
    bool applied = false;
    revisions.BeginApply();
    {
        // Lives only in this block, so it covers the writes of ApplySaveData and is gone before
        // the revision is settled below.
        const LocalRevision::Hold cloudChanges;
        applied = GameDataApplier::ApplySaveData(record);
    }
    if (applied) {
        revisions.Agree(auth_.AccountId(), record.Revision, record.SavedAt);
        awaitsDownload_ = false;
    } else {
        // Half of the record may be in place; the next start applies it again, and nothing goes up meanwhile.
        revisions.CountAsUnchanged();
    }
    return applied;
}

GooglePlaySaveManager::CloudMark GooglePlaySaveManager::MarkOf(const std::optional<GameSaveData>& record) {
    // The digest tells two devices apart that both reached, say, revision 7 with different
    // entries. Two looks at an empty cloud give equal marks.
    return record ? CloudMark{record->Revision, record->Digest()} : CloudMark{};
}

void GooglePlaySaveManager::HandleAuthentication(bool signedIn) {
    hasReportedAuthentication_ = true;
    // Set whatever the result, as the account may be another one now and its record has yet to be
    // weighed.
    awaitsDownload_ = true;
    // Clears the mark as it reads it, so a later sign-in does not count as the menu's.
    const bool fromMenu = std::exchange(isMenuAuthAttempt_, false);
    emit OnAuthenticationComplete(signedIn);
    if (signedIn && fromMenu) emit OnMenuAuthenticated();
}

bool GooglePlaySaveManager::HasSyncedAccount() const {
    return LocalRevision::Instance().Of(auth_.AccountId()).Agreed.has_value();
}

void GooglePlaySaveManager::SetCloudFull(bool full) {
    // Listeners hear of changes only: a cloud that stays full over several uploads is logged and
    // announced once.
    if (full == isCloudFull_) return;
    isCloudFull_ = full;
    if (full) Log::Error("[CloudSave] The cloud has no room for this progress: it stays on this device alone");
    emit CloudFullChanged(full);
}

void GooglePlaySaveManager::ScheduleRetry() {
    retry_.Stop();
    // The delay doubles with each failure in a row: 2, 4, 8 and so on, up to 64 from the sixth. A
    // download that succeeds resets the count.
    const int delay = 1 << std::min(++failedDownloads_, kMaxRetryExponent);
    retry_ = After(this, static_cast<float>(delay), [this] { LoadFromCloud(); });
}

}  // namespace zovu::client

#include "moc_GooglePlaySaveManager.cpp"
