#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct LuckyBlockItem {
    std::string Id;  ///< a catalogue key
    Fixed64 Chance;  ///< its weight
};
ZOVU_FIELDS(LuckyBlockItem, Id, Chance)

struct StealLuckyBlockData {
    std::string Key;  ///< the block's catalogue key
    std::vector<LuckyBlockItem> LuckyBlockItems;
    Fixed64 OpenTime = 3;  ///< seconds of countdown

    /// Draws one content by weight; null if there is none. A view passes a generator of its own, never the frame's.
    const LuckyBlockItem* GetRandomLuckyBlockItem(SimRandom& random) const;
};
ZOVU_FIELDS(StealLuckyBlockData, Key, LuckyBlockItems, OpenTime)

struct StealLuckyBlockConfig : ConfigAsset {
    std::vector<StealLuckyBlockData> LuckyBlocks;

    /// The first match, or null.
    const StealLuckyBlockData* GetLuckyBlock(std::string_view key) const;
};
ZOVU_FIELDS(StealLuckyBlockConfig, LuckyBlocks)

namespace StealLuckyBlockDataHelper {

/// Null unless the catalogue has a lucky block of this id and the map a definition for it.
const StealLuckyBlockData* GetLuckyBlock(const SimFrame& frame, uint8_t id);
const StealLuckyBlockData* GetLuckyBlock(const SimFrame& frame, std::string_view key);

}  // namespace StealLuckyBlockDataHelper

}  // namespace zovu::simulation
