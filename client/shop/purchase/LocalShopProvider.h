#pragma once

#include <QString>
#include <vector>

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The cards that were granted for good, store purchases included. It is read anew at every call, so that a cloud
/// restore shows at once; a record that cannot be read is set aside once and counts as empty.
class LocalShopProvider {
public:
    static constexpr const char* kSaveKey = "LocalPurchasedItems";

    struct LocalShopItemIds {
        std::vector<QString> itemIds;
        ZOVU_RECORD(LocalShopItemIds, itemIds)
    };

    std::vector<QString> GetData() const;
    bool Contains(const QString& itemId) const;
    /// Saves; inside a PrefsManager::SaveBatch, with it.
    void AddNewItem(const QString& itemId);
};

}  // namespace zovu::client
