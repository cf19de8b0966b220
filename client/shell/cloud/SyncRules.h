#pragma once

#include <cstdint>
#include <optional>

namespace zovu::client {

/// Where the device's saved game stands against the last revision that it and the cloud agreed on.
struct DeviceRevision {
    /// Every local save that changes the record raises it.
    int Local = 0;
    /// None while the device has never agreed with this account's cloud.
    std::optional<int> Agreed;
    /// The trusted time of the last local change, in 100-ns ticks of UTC.
    std::int64_t ChangedAt = 0;
};

/// What a download found.
struct CloudRevision {
    /// 0 for a record that carries none.
    int Revision = 0;
    /// 0 for a record that carries none, which then loses every tie of times.
    std::int64_t SavedAt = 0;
    /// Whether its entries are those that the device holds.
    bool SameAsLocal = false;
};

enum class SyncStep {
    /// Both hold what they last agreed on.
    Keep,
    /// Both hold the same entries already: only the revisions become one.
    Agree,
    /// The cloud's record replaces the device's values.
    Apply,
    /// The device's values go up, at `SyncDecision::Revision`.
    Upload,
};

struct SyncDecision {
    SyncStep Step = SyncStep::Keep;
    /// The revision that both hold afterwards.
    int Revision = 0;
    /// Both changed since they last agreed, and the loser's changes are gone.
    bool Conflict = false;

    bool operator==(const SyncDecision&) const = default;
};

/// The rules of a download: a record replaces the device's values only when it is newer than what both last agreed
/// on, a device with changes that never went up uploads them, and when both changed the later change wins. A device
/// that never agreed with this account takes the account's record, since its own progress belongs to nobody yet.
SyncDecision DecideSync(const DeviceRevision& device, const std::optional<CloudRevision>& cloud);

}  // namespace zovu::client
