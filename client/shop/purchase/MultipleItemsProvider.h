#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// How many purchases of one card its current window has used, and when the window ends. Times are UTC ticks.
struct MultipleItem {
    QString Name;
    QString StartDateString;  // ISO 8601 with seven fraction digits, in UTC
    QString ExpirationDateString;
    bool CanBePurchasedInTheFuture = true;
    int UsedPurchases = 0;
    ZOVU_RECORD(MultipleItem, Name, StartDateString, ExpirationDateString, CanBePurchasedInTheFuture, UsedPurchases)

    std::int64_t StartDate = 0;
    /// 0, the earliest time, for a window that never resets.
    std::int64_t ExpirationDate = 0;

    MultipleItem() = default;
    MultipleItem(QString name, std::int64_t startDate, std::chrono::seconds timeToReset);

    bool IsExpired() const;
    bool CanBePurchased(int purchaseLimit) const;
    void ResetPurchases() { UsedPurchases = 0; }
    /// "hh:mm:ss", with "dd:" in front from a day on; nothing once the window has ended.
    std::optional<QString> GetTimeLeft() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

struct MultipleItemsData {
    std::vector<MultipleItem> Items;
    ZOVU_RECORD(MultipleItemsData, Items)
};

/// The per-card purchase limits, under "Shop_MultipleItems". Every call reads the record anew.
class MultipleItemsProvider {
public:
    static constexpr const char* kSaveKey = "Shop_MultipleItems";

    /// Windows that have ended count 0 purchases; that is not written back. A record that cannot be read is set
    /// aside once and counts as empty.
    static MultipleItemsData GetItemsData();
    static std::optional<MultipleItem> GetMultipleItem(const QString& itemId);
    static bool IsValid(const std::optional<MultipleItem>& item) { return item.has_value(); }
    /// Records one purchase, opening a new window when the last one has ended, and saves (with an open batch).
    static void PurchaseItem(const QString& itemId, std::chrono::seconds timeToReset);
    static void SaveItemsData(MultipleItemsData data);

    /// "o" formatting of UTC ticks, and its inverse; 0 for a text that is not such a time.
    static QString FormatDate(std::int64_t ticks);
    static std::int64_t ParseDate(const QString& text);
};

}  // namespace zovu::client
