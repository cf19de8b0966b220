/*
 * Keeps the granted ids as one JSON list in the preferences; adding an id reads the list, appends
 * to it and writes it back whole.
 */
#include "client/shop/purchase/LocalShopProvider.h"

#include "client/shop/purchase/ShopRecords.h"

namespace zovu::client {

using namespace engine;

std::vector<QString> LocalShopProvider::GetData() const {
    const auto record = ReadShopRecord<LocalShopItemIds>("LocalShopProvider", kSaveKey);
    return record ? record->itemIds : std::vector<QString>{};
}

bool LocalShopProvider::Contains(const QString& itemId) const {
    const std::vector<QString> ids = GetData();
    return std::ranges::find(ids, itemId) != ids.end();
}

void LocalShopProvider::AddNewItem(const QString& itemId) {
    LocalShopItemIds record{GetData()};
    // An id that is already listed causes neither a write nor a save, so the list holds no
    // duplicates from here.
    if (std::ranges::find(record.itemIds, itemId) != record.itemIds.end()) return;
    record.itemIds.push_back(itemId);
    PrefsManager::SetString(kSaveKey, ToJson(record));
    PrefsManager::Save();
}

}  // namespace zovu::client
