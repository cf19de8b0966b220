#pragma once

#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::simulation {

// Prices are worked out in 32-bit floats, one multiplication at a time, which gives the same bits on every peer. They
// are truncated, and stop at the largest 64-bit number. A null argument throws `std::invalid_argument`.
namespace PlunderpopDataHelper {

/// The price of a walking item that has been bought this many times.
int64_t GetItemCost(const PlunderpopSpawnConfig* config, const Plunderpop* meme, uint8_t purchaseCount);
int64_t GetItemSellCost(const PlunderpopSpawnConfig* config, const Plunderpop* meme);

/// What this item on the path costs its next buyer.
int64_t GetItemCost(const SimFrame& frame, const StealSlotItemComponent& item);

}  // namespace PlunderpopDataHelper

}  // namespace zovu::simulation
