/*
 * Keeps the unfinished roulettes as one JSON text in the preferences. Each change reads the whole
 * list, edits that copy and writes it back, so nothing is cached between calls and callers hold
 * only ids.
 */
#include "client/shop/roulette/PendingRoulettes.h"

#include "client/shell/save/PrefsManager.h"
#include "client/shop/purchase/ShopRecords.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client::roulette {

using namespace engine;

std::vector<PendingRoulette> PendingRoulettes::Read() {
    auto record = ReadShopRecord<PendingRoulettesData>("PendingRoulettes", kKey);
    return record ? std::move(record->Items) : std::vector<PendingRoulette>{};
}

std::optional<PendingRoulette> PendingRoulettes::Find(int id) {
    for (PendingRoulette& entry : Read()) {
        if (entry.Id == id) return std::move(entry);
    }
    return std::nullopt;
}

int PendingRoulettes::Add(const QString& productId, const Payment& paid) {
    std::vector<PendingRoulette> items = Read();
    int id = 1;
    // One above the highest id: entries 2 and 5 give 6, and an empty list gives 1. An id is thus
    // never 0, which RouletteController uses for no current entry.
    for (const PendingRoulette& entry : items) id = std::max(id, entry.Id + 1);
    items.push_back({.Id = id, .ProductId = productId, .Paid = paid});
    Write(items);
    return id;
}

void PendingRoulettes::SetPrize(int id, const RouletteItem& prize) {
    std::vector<PendingRoulette> items = Read();
    for (PendingRoulette& entry : items) {
        if (entry.Id == id) entry.Prize = prize;
    }
    Write(items);
}

void PendingRoulettes::Remove(int id) {
    std::vector<PendingRoulette> items = Read();
    std::erase_if(items, [id](const PendingRoulette& entry) { return entry.Id == id; });
    Write(items);
}

void PendingRoulettes::Write(const std::vector<PendingRoulette>& items) {
    // An empty list is stored as empty text, which ReadShopRecord reads as no record.
    PrefsManager::SetString(kKey, items.empty() ? QString() : ToJson(PendingRoulettesData{items}));
    PrefsManager::Save();
}

}  // namespace zovu::client::roulette
