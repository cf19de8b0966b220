#include "client/shell/cloud/SyncRules.h"

#include <algorithm>

namespace zovu::client {

namespace {

/// Above every revision that anyone holds, so that every other device sees the upload as newer.
SyncDecision UploadAbove(const DeviceRevision& device, const std::optional<CloudRevision>& cloud, bool conflict) {
    const int above = std::max(device.Agreed.value_or(0), cloud ? cloud->Revision : 0) + 1;
    return {SyncStep::Upload, std::max(device.Local, above), conflict};
}

}  // namespace

SyncDecision DecideSync(const DeviceRevision& device, const std::optional<CloudRevision>& cloud) {
    if (!cloud) return UploadAbove(device, cloud, false);
    if (cloud->SameAsLocal) return {SyncStep::Agree, cloud->Revision};
    if (!device.Agreed) return {SyncStep::Apply, cloud->Revision};

    const int agreed = *device.Agreed;
    const bool cloudChanged = cloud->Revision > agreed;
    const bool localChanged = device.Local > agreed;
    if (cloudChanged && localChanged) {
        if (cloud->SavedAt > device.ChangedAt) return {SyncStep::Apply, cloud->Revision, true};
        return UploadAbove(device, cloud, true);
    }
    if (cloudChanged) return {SyncStep::Apply, cloud->Revision};
    // A record older than the agreed one was put there by a device that had not seen the agreed one.
    if (localChanged || cloud->Revision < agreed) return UploadAbove(device, cloud, false);
    return {SyncStep::Keep, agreed};
}

}  // namespace zovu::client
