#pragma once

#include "client/shell/cloud/GameSaveData.h"
#include "client/shell/cloud/SyncRules.h"
#include "platform/engine/core/Application.h"

namespace zovu::client {

/// The device's half of the saved game's revisions, kept among the preferences: the revision of the local values, the
/// account and revision that the device and the cloud last agreed on, and the digest of the entries at the revision.
class LocalRevision : public engine::Singleton<LocalRevision> {
public:
    DeviceRevision Of(const QString& account) const;

    /// The record that the device would upload now. When its entries differ from those of the revision, the revision is
    /// raised and stamped with the trusted time, unless a download is being applied. A device that has never counted
    /// starts at the revision that it has. Nothing when the record cannot be collected.
    std::optional<GameSaveData> NoteChanges();

    /// Changes are stamped with the device's clock set by the service's, as it was when the service last answered:
    /// setting the device's clock does not move them, and they keep a trusted time while the service is away.
    void LearnServerTime(std::int64_t serverTicks);

    /// A downloaded record is about to replace the device's values. Until the next agreement, even across a kill, what
    /// changes is the record's and raises no revision: the next start applies it again.
    void BeginApply();
    /// The device and the account's cloud hold `revision` now: the device's values are the ones of that revision.
    void Agree(const QString& account, int revision, std::int64_t changedAt);
    /// The device's values go up at `revision`, above all that the account's cloud holds.
    void PrepareUpload(const QString& account, int revision);
    /// The account's cloud took `revision` from this device.
    void Uploaded(const QString& account, int revision);
    /// The device's values as they are now count as those of its revision.
    void CountAsUnchanged();

    /// While it lives, changes to the values are the cloud's, not the device's.
    class Hold {
    public:
        Hold() { ++Instance().holds_; }
        ~Hold() { --Instance().holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    int holds_ = 0;
};

}  // namespace zovu::client
