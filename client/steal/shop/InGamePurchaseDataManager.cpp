/*
 * Stores one scene's offer locks and lasting purchases as a single JSON text in the preferences.
 * Each call loads the whole record, and a change writes it back and flushes. No copy is kept
 * between calls, so short-lived managers with the same key see each other's changes.
 */
#include "client/steal/shop/InGamePurchaseDataManager.h"

#include <algorithm>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

// Bit 62, which must lie above any stored tick count so that it can be added and removed without
// loss.
constexpr std::int64_t kUtcMarker = std::int64_t{1} << 62;

struct PurchaseEntry {
    static constexpr KeyStyle kKeyStyle = KeyStyle::LowerCamel;
    QString Code;
    /// Ticks, with `kUtcMarker` set.
    std::int64_t BinaryTime = 0;
    ZOVU_RECORD(PurchaseEntry, Code, BinaryTime)
};

struct PurchaseSaveData {
    static constexpr KeyStyle kKeyStyle = KeyStyle::LowerCamel;
    std::vector<PurchaseEntry> Entries;
    QList<QString> PurchasedNonConsumables;
    ZOVU_RECORD(PurchaseSaveData, Entries, PurchasedNonConsumables)

    auto FindEntry(const QString& code) { return std::ranges::find(Entries, code, &PurchaseEntry::Code); }
};

PurchaseSaveData Load(const QString& key) {
    const QString text = App().Get<Preferences>().GetString(key);
    // No text means no purchases yet, so this case gives no warning.
    if (text.isEmpty()) return {};
    QString error;
    const auto data = TryFromJson<PurchaseSaveData>(text, &error);
    if (!data) Log::Warning("[InGamePurchaseDataManager] Failed to read {}: {}", key, error);
    return data.value_or(PurchaseSaveData());
}

void Save(const QString& key, const PurchaseSaveData& data) {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(key, ToJson(data));
    preferences.Save();
}

}  // namespace

std::optional<std::int64_t> InGamePurchaseDataManager::GetEndTime(const QString& code) const {
    PurchaseSaveData data = Load(key_);
    const auto entry = data.FindEntry(code);
    if (entry == data.Entries.end()) return std::nullopt;
    // The mask keeps bits 0 to 61: a stored marker plus 1000 comes back as 1000.
    return entry->BinaryTime & (kUtcMarker - 1);
}

void InGamePurchaseDataManager::SetEndTime(const QString& code, std::int64_t ticks) {
    PurchaseSaveData data = Load(key_);
    auto entry = data.FindEntry(code);
    // Inserting may move the vector's memory, so the iterator is taken anew from the result.
    if (entry == data.Entries.end()) entry = data.Entries.insert(entry, {.Code = code});
    // Expects ticks from 0 to below the marker; the sign of a negative value would be lost on
    // reading.
    entry->BinaryTime = ticks | kUtcMarker;
    Save(key_, data);
}

void InGamePurchaseDataManager::RemoveEndTime(const QString& code) {
    PurchaseSaveData data = Load(key_);
    const auto entry = data.FindEntry(code);
    // An unknown code leaves the record unwritten.
    if (entry == data.Entries.end()) return;
    data.Entries.erase(entry);
    Save(key_, data);
}

bool InGamePurchaseDataManager::IsNonConsumablePurchased(const QString& code) const {
    return Load(key_).PurchasedNonConsumables.contains(code);
}

void InGamePurchaseDataManager::SetNonConsumablePurchased(const QString& code) {
    PurchaseSaveData data = Load(key_);
    // Keeps each code in the list once and spares a needless write.
    if (data.PurchasedNonConsumables.contains(code)) return;
    data.PurchasedNonConsumables.append(code);
    Save(key_, data);
}

}  // namespace zovu::client
