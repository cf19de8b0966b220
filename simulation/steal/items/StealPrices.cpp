/*
 * Turns catalogue costs into whole prices for buying and selling. Each price starts from
 * CatalogueCost, is scaled by a multiplier from the config, and ends in Truncate.
 */
#include "simulation/steal/items/StealPrices.h"

#include <stdexcept>

#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

namespace {

float CatalogueCost(const Plunderpop* meme) {
    if (!meme) throw std::invalid_argument("meme: Meme cannot be null");
    return static_cast<float>(meme->Cost);
}

int64_t Truncate(float price) {
    constexpr float kLimit = 0x1p63f;
    // Converting a float outside the 64-bit range is undefined, so the bounds are tested first.
    // INT64_MAX has no exact float, hence the limit of 2^63.
    if (price >= kLimit) return INT64_MAX;
    return price > -kLimit ? static_cast<int64_t>(price) : INT64_MIN;
}

}  // namespace

int64_t PlunderpopDataHelper::GetItemCost(const PlunderpopSpawnConfig* config, const Plunderpop* meme,
                                          uint8_t purchaseCount) {
    float price = CatalogueCost(meme);
    const float factor = Require(config).PurchaseMultiplier.ToFloat();
    // A cost of 100 with a multiplier of 1.5 gives 225 after two purchases.
    for (int purchase = 0; purchase < purchaseCount; ++purchase) price *= factor;
    return Truncate(price);
}

int64_t PlunderpopDataHelper::GetItemSellCost(const PlunderpopSpawnConfig* config, const Plunderpop* meme) {
    const float cost = CatalogueCost(meme);
    return Truncate(Require(config).SellMultiplier.ToFloat() * cost);
}

int64_t PlunderpopDataHelper::GetItemCost(const SimFrame& frame, const StealSlotItemComponent& item) {
    const auto* catalogue = FindStealConfig(frame, &StealSettings::PlunderpopSpawnConfig);
    return GetItemCost(catalogue, GetItem(catalogue, item.ItemId), item.PurchaseCount);
}

}  // namespace zovu::simulation
