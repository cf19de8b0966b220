/*
 * Reads a picture from the content at its first hold, shares it with later holders of the same
 * path and drops it at the last release. Every successful load therefore needs one release with
 * the same path.
 */
#include "client/shell/assets/AddressableReferenceManager.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client {

using namespace engine;

QImage AddressableReferenceManager::LoadAsset(const QString& path) {
    auto held = assets_.find(path);
    if (held == assets_.end()) {
        const QImage image(ContentPath(path));
        if (image.isNull()) {
            Log::Warning("[AddressableReferenceManager] Failed to load asset: {}", path);
            return {};
        }
        // Inserted with no holders; the increment below makes the first load count as 1.
        held = assets_.insert(path, {image});
    }
    ++held->Holders;
    // QImage shares its pixels between copies, so the memory is freed only after the holders have
    // dropped theirs too.
    return held->Image;
}

void AddressableReferenceManager::ReleaseAsset(const QString& path) {
    const auto held = assets_.find(path);
    if (held == assets_.end()) {
        Log::Warning("[AddressableReferenceManager] Attempting to release an asset that is not tracked.");
    } else if (--held->Holders == 0) {
        assets_.erase(held);
    }
}

}  // namespace zovu::client
