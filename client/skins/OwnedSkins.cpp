/*
 * Keeps the skins the player has bought as one JSON record in the preferences. Queries read the
 * record afresh, so nothing is cached between calls; a purchase appends to it, saves, and then
 * signals.
 */
#include "client/skins/OwnedSkins.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

// An empty text is a valid record with no items; only a text that cannot be parsed gives no value.
std::optional<PurchasedItemsData> ReadRecord() {
    const QString json = PrefsManager::GetString(OwnedSkins::kSaveKey);
    return json.isEmpty() ? PurchasedItemsData() : TryFromJson<PurchasedItemsData>(json);
}

bool Holds(const PurchasedItemsData& owned, const QString& skinName) {
    return std::ranges::find(owned.Items, skinName, &PurchasedItem::MeshName) != owned.Items.end();
}

}  // namespace

PurchasedItemsData OwnedSkins::GetPurchasedItemsData() {
    return ReadRecord().value_or(PurchasedItemsData());
}

bool OwnedSkins::PlayerHasSkin(const QString& skinName) {
    // A null name means no skin at all, which everyone has. IsPurchased makes no such exception.
    if (skinName.isNull()) return true;
    const auto owned = ReadRecord();
    if (!owned) Log::Warning("[OwnedSkins] Purchased Items Data is null");
    return owned && Holds(*owned, skinName);
}

bool OwnedSkins::IsPurchased(const QString& skinName) {
    return Holds(GetPurchasedItemsData(), skinName);
}

void OwnedSkins::PurchaseSkin(const QString& skinName) {
    PurchasedItemsData owned = GetPurchasedItemsData();
    // Keeps each skin in the record once; a repeated purchase neither saves nor signals.
    if (Holds(owned, skinName)) return Log::Warning("[OwnedSkins] Purchase already exists");

    owned.Items.push_back({skinName, true});
    PrefsManager::SetString(kSaveKey, ToJson(owned));
    PrefsManager::Save();
    Log::Info("[OwnedSkins] Purchase saved");
    // Sent after the save, so a listener that asks for the skin already finds it owned.
    emit Instance().OnItemPurchased(skinName);
}

}  // namespace zovu::client

#include "moc_OwnedSkins.cpp"
