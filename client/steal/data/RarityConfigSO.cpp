/*
 * Looks a rarity up by linear search and returns a pointer into `Mappings`, valid only while that
 * vector stays unchanged.
 */
#include "client/steal/data/RarityConfigSO.h"

#include <algorithm>

namespace zovu::client {

const RarityMapping* RarityConfigSO::GetRarityData(simulation::PlunderpopRarity rarity) const {
    const auto mapping = std::ranges::find(Mappings, rarity, &RarityMapping::Rarity);
    return mapping == Mappings.end() ? nullptr : &*mapping;
}

}  // namespace zovu::client
