#pragma once

#include <optional>
#include <vector>

#include "client/shop/purchase/ShopTypes.h"
#include "client/shop/roulette/RouletteItems.h"

namespace zovu::client::roulette {

/// A roulette that has been paid for and whose prize is not yet granted: written down when the purchase arrives, in
/// the purchase's own save, given its prize once drawn, and removed in the save of the prize's grant. So a quit or a
/// crash at any point neither loses a paid prize nor grants one twice.
struct PendingRoulette {
    int Id = 0;
    QString ProductId;
    std::optional<RouletteItem> Prize;
    /// What was taken for it: coins or gems at their price, `Free` or `WatchAd`, and `Dollars` for money paid
    /// through the store or the payment page. None in an entry of an older version.
    std::optional<Payment> Paid;
    ZOVU_RECORD(PendingRoulette, Id, ProductId, Prize, Paid)
};

struct PendingRoulettesData {
    std::vector<PendingRoulette> Items;
    ZOVU_RECORD(PendingRoulettesData, Items)
};

/// The record "PendingRoulettes", on the device only. Each change asks for a save, which an open batch holds back.
struct PendingRoulettes {
    static constexpr const char* kKey = "PendingRoulettes";

    /// In the order of purchase. An unreadable record is set aside, logged, and reads empty.
    static std::vector<PendingRoulette> Read();
    static std::optional<PendingRoulette> Find(int id);
    /// Gives the entry's id.
    static int Add(const QString& productId, const Payment& paid);
    static void SetPrize(int id, const RouletteItem& prize);
    static void Remove(int id);

private:
    static void Write(const std::vector<PendingRoulette>& items);
};

}  // namespace zovu::client::roulette
