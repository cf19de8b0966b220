/*
 * Counts revisions by comparing digests: `NoteChanges` collects the record, and a digest other
 * than the stored one means a local change. The stored values pass through `Of` to `DecideSync`,
 * whose outcome comes back through `Agree` or `PrepareUpload`. `BeginApply` must come before a
 * downloaded record is written and `Agree` after it, because the mark set by the first suspends
 * counting until the second clears it. An upload runs from `PrepareUpload` to `Uploaded`, and only
 * the latter raises the agreed revision.
 */
#include "client/shell/cloud/LocalRevision.h"

#include "client/shell/cloud/GameDataCollector.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shell/time/ServerTimeManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kRevisionKey = "CloudSave_Revision";
constexpr const char* kDigestKey = "CloudSave_Digest";
constexpr const char* kChangedAtKey = "CloudSave_ChangedAt";
constexpr const char* kSyncedAccountKey = "CloudSave_SyncedAccount";
constexpr const char* kAgreedRevisionKey = "CloudSave_AgreedRevision";
constexpr const char* kApplyingKey = "CloudSave_Applying";
constexpr const char* kClockOffsetKey = "CloudSave_ClockOffset";

std::int64_t ChangedAt() {
    return PrefsManager::GetString(kChangedAtKey).toLongLong();
}

/// The device's clock set by the service's at its last answer; before the service has ever answered, the game's own
/// idea of the server's time.
std::int64_t TrustedNow() {
    bool known = false;
    const std::int64_t offset = PrefsManager::GetString(kClockOffsetKey).toLongLong(&known);
    return known ? DeviceUtcTicks() + offset : ServerTimeManager::Instance().ServerTimeTicks();
}

void Stamp() {
    PrefsManager::SetString(kChangedAtKey, QString::number(TrustedNow()));
}

}  // namespace

DeviceRevision LocalRevision::Of(const QString& account) const {
    DeviceRevision device{.Local = PrefsManager::GetInt(kRevisionKey), .ChangedAt = ChangedAt()};
    // An agreement with another account says nothing about this one, so `Agreed` stays empty and
    // `DecideSync` treats the device as new to the account.
    if (!account.isEmpty() && PrefsManager::GetString(kSyncedAccountKey) == account) {
        device.Agreed = PrefsManager::GetInt(kAgreedRevisionKey);
    }
    return device;
}

std::optional<GameSaveData> LocalRevision::NoteChanges() {
    auto record = GameDataCollector::CollectCurrentGameData();
    if (!record) return record;
    const QString digest = record->Digest();
    const QString counted = PrefsManager::GetString(kDigestKey);
    // While changes are held or being applied, the digest is left alone too, so a difference still
    // there afterwards is counted then, unless `CountAsUnchanged` has taken it in.
    if (holds_ == 0 && !PrefsManager::HasKey(kApplyingKey) && digest != counted) {
        PrefsManager::SetString(kDigestKey, digest);
        // The first count has nothing to compare with, so it only stores the digest. Later, a
        // change at revision 4 makes it 5.
        if (!counted.isEmpty()) {
            const int raised = std::min(PrefsManager::GetInt(kRevisionKey), GameSaveData::kMaxRevision) + 1;
            PrefsManager::SetInt(kRevisionKey, raised);
            Stamp();
        }
    }
    record->Revision = PrefsManager::GetInt(kRevisionKey);
    record->SavedAt = ChangedAt();
    return record;
}

void LocalRevision::LearnServerTime(std::int64_t serverTicks) {
    // The difference is kept, not the time itself: a service 5 seconds ahead gives 50,000,000
    // ticks, which `TrustedNow` adds to the device's clock.
    if (serverTicks > 0) PrefsManager::SetString(kClockOffsetKey, QString::number(serverTicks - DeviceUtcTicks()));
}

void LocalRevision::BeginApply() {
    PrefsManager::SetInt(kApplyingKey, 1);
    PrefsManager::SaveLocally();
}

void LocalRevision::Agree(const QString& account, int revision, std::int64_t changedAt) {
    PrefsManager::SetString(kSyncedAccountKey, account);
    PrefsManager::SetInt(kAgreedRevisionKey, revision);
    PrefsManager::SetInt(kRevisionKey, revision);
    PrefsManager::SetString(kChangedAtKey, QString::number(changedAt));
    CountAsUnchanged();
}

void LocalRevision::PrepareUpload(const QString& account, int revision) {
    if (PrefsManager::GetString(kSyncedAccountKey) != account) {
        // Nothing of this account's cloud is on the device yet, so nothing has been agreed.
        PrefsManager::SetString(kSyncedAccountKey, account);
        // An agreed 0, unlike none, keeps `DecideSync` from simply applying the account's record
        // over these values if it is asked again before the upload succeeds.
        PrefsManager::SetInt(kAgreedRevisionKey, 0);
    }
    PrefsManager::SetInt(kRevisionKey, revision);
    // A device that has only counted its first digest has no time yet, and 0 would lose to any
    // dated record in a conflict.
    if (ChangedAt() == 0) Stamp();
    CountAsUnchanged();
}

void LocalRevision::Uploaded(const QString& account, int revision) {
    if (PrefsManager::GetString(kSyncedAccountKey) != account) return;
    // The local revision is left alone: a change made during the upload of 7 stands at 8 and still
    // counts as local. A late report of 7 cannot lower an agreed 9.
    PrefsManager::SetInt(kAgreedRevisionKey, std::max(revision, PrefsManager::GetInt(kAgreedRevisionKey)));
}

void LocalRevision::CountAsUnchanged() {
    App().Get<Preferences>().DeleteKey(kApplyingKey);
    if (const auto record = GameDataCollector::CollectCurrentGameData()) {
        PrefsManager::SetString(kDigestKey, record->Digest());
    }
}

}  // namespace zovu::client
