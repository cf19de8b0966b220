#pragma once

#include <optional>

#include "client/steal/save/StealSaveRecords.h"
#include "platform/engine/core/Application.h"

namespace zovu::client {

/// The local player's progress in the Steal mode: cash, rebirths, and what stands in the slots of the base.
///
/// A change of the slots or lucky blocks is saved at once and raises OnUpdated. Cash, rebirths and the extra slot
/// reach the disk with the next save.
class StealSaveManager : public QObject, public engine::Singleton<StealSaveManager> {
    Q_OBJECT

public:
    std::int64_t GetBalance() const;
    void SetBalance(std::int64_t balance);
    /// A negative amount may take the balance below 0.
    void GainBalance(std::int64_t amount);
    /// Stops at 0.
    void SpendBalance(std::int64_t amount);

    std::uint8_t GetRebirthCount() const;
    void SetRebirthCount(std::uint8_t count);
    /// Wraps from 255 to 0.
    void IncrementRebirthCount();

    /// Only within a Steal match, whose map has the collections.
    std::uint8_t GetMemesCollectionsMultiplier() const;

    bool GetAdditionalSlotPurchased() const;
    void SetAdditionalSlotPurchased(bool isPurchased);

    std::vector<PurchasedSlotItemData> GetAllPurchasedItems() { return Cache().Items; }
    std::optional<PurchasedSlotItemData> GetPurchasedItem(std::uint8_t slotId);
    int MemeCount(const QString& memeKey);

    /// A slot that already holds this item keeps its claim time. Without a time, the claim is now.
    void AddItem(const QString& itemKey, std::uint8_t slotId);
    void AddItem(const QString& itemKey, std::uint8_t slotId, std::int64_t lastCoinsClaimTicks);
    void UpdateLastCoinsClaim(std::uint8_t slotId, std::int64_t ticks);
    void MarkStolen(std::uint8_t slotId) { SetStolen(slotId, true); }
    void UnmarkStolen(std::uint8_t slotId) { SetStolen(slotId, false); }

    void RemoveStolenMemes();
    /// Takes the slot's lucky-block records with it.
    void RemovePurchasedItem(std::uint8_t slotId);
    void RemoveAllPurchasedItems();

    std::vector<PurchasedLuckyBlockData> GetPurchasedLuckyBlocksData() { return Cache().LuckyBlocks; }
    void AddLuckyBlock(const QString& luckyBlockKey, std::uint8_t slotId, std::int64_t startOpenTime);
    void RemoveLuckyBlockData(std::uint8_t slotId);

    void SaveCache();

    QString ExportCloudData();
    /// Replaces all progress; a block with any fault changes nothing.
    void ImportCloudData(const QString& json);

signals:
    void OnUpdated();
    void OnBalanceChanged(std::int64_t balance);
    void OnRebirthChanged(std::uint8_t count);

private:
    struct Lists {
        std::vector<PurchasedSlotItemData> Items;
        std::vector<PurchasedLuckyBlockData> LuckyBlocks;
    };

    /// Loaded at first use.
    Lists& Cache();
    PurchasedSlotItemData* FindItem(std::uint8_t slotId);
    PurchasedSlotItemData& PutItem(const QString& itemKey, std::uint8_t slotId, std::int64_t claimTicks);
    void SetStolen(std::uint8_t slotId, bool isStolen);
    bool EraseLuckyBlocks(std::uint8_t slotId);

    std::optional<Lists> cache_;
};

}  // namespace zovu::client
