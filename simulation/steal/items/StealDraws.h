#pragma once

#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::simulation {

struct StealServerConfig;

// Weighted draws from the catalogue. They give null if nothing has any weight.
namespace PlunderpopDataHelper {

/// Draws a rarity and then one of its entries. Server luck multiplies the chances of the two highest rarities.
const Plunderpop* GetRandomStealItem(SimFrame& frame, const PlunderpopSpawnConfig* config,
                                     const StealServerConfig* serverConfig);
const Plunderpop* GetRandomStealItemByRarity(SimFrame& frame, const PlunderpopSpawnConfig* config,
                                             PlunderpopRarity rarity);

}  // namespace PlunderpopDataHelper

}  // namespace zovu::simulation
