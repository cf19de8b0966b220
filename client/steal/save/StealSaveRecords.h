/*
 * Defines the records in which slot items, lucky blocks and the cloud copy of the progress are
 * written to and read from JSON. The save manager builds and unpacks several of them by position,
 * so a change in the order of their fields must be carried over to that code.
 */
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct PurchasedSlotItemData {
    QString ItemKey;
    std::uint8_t SlotId = 0;
    std::int64_t LastCoinsClaimTicks = 0;  // Trusted time; 0 for a lucky block.
    bool IsStolen = false;                 // Another player is carrying it away.

    ZOVU_RECORD(PurchasedSlotItemData, ItemKey, SlotId, LastCoinsClaimTicks, IsStolen)
    void Validate(const engine::JsonReader& json) const;
    bool operator==(const PurchasedSlotItemData&) const = default;
};

struct PurchasedLuckyBlockData {
    std::uint8_t SlotId = 0;
    std::int64_t StartOpenTime = 0;  // Trusted time.

    ZOVU_RECORD(PurchasedLuckyBlockData, SlotId, StartOpenTime)
    void Validate(const engine::JsonReader& json) const;
    bool operator==(const PurchasedLuckyBlockData&) const = default;
};

// Holds the item list as a field of an object, the form in which it is stored in the preferences.
struct PurchasedSlotItemDataListWrapper {
    std::vector<PurchasedSlotItemData> PurchasedItems;
    ZOVU_RECORD(PurchasedSlotItemDataListWrapper, PurchasedItems)
};

struct PurchasedLuckyBlockDataListWrapper {
    std::vector<PurchasedLuckyBlockData> PurchasedLuckyBlocks;
    ZOVU_RECORD(PurchasedLuckyBlockDataListWrapper, PurchasedLuckyBlocks)
};

struct StealCloudData {
    // Export writes the save's namespace here; import does not read it.
    QString AdditionalKey;
    std::int64_t Balance = 0;
    std::uint8_t Rebirth = 0;
    bool AdditionalSlotPurchased = false;
    std::vector<PurchasedSlotItemData> Items;
    std::vector<PurchasedLuckyBlockData> PurchasedLuckyBlocks;
    ZOVU_RECORD(StealCloudData, AdditionalKey, Balance, Rebirth, AdditionalSlotPurchased, Items, PurchasedLuckyBlocks)
};

}  // namespace zovu::client
