#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Checked by the client alone.
struct RebirthRequirements {
    int64_t cashRequirement = 0;
    std::vector<std::string> memeRequirements;  ///< catalogue keys
};
ZOVU_FIELDS(RebirthRequirements, cashRequirement, memeRequirements)

/// What one level adds to those before it.
struct RebirthLevelData {
    RebirthRequirements requirements;
    Fixed64 currencyMultiplier;
    int64_t cashReward = 0;
    uint8_t unlockedButtons = 0;  ///< slots
    std::vector<std::string> unlockedShopItems;
    Fixed64 blockTimer;  ///< seconds of laser lock
};
ZOVU_FIELDS(RebirthLevelData, requirements, currencyMultiplier, cashReward, unlockedButtons, unlockedShopItems,
            blockTimer)

struct StealRebirthConfig : ConfigAsset {
    Fixed64 InitialBaseBlockTime = 30;            ///< seconds of lock for a returning player
    std::vector<RebirthLevelData> RebirthLevels;  ///< by rebirth count; entry 0 is the start

    /// These sum the entries up to the level. Past the ladder's end the multiplier is 1 and the others are 0.
    Fixed64 GetCurrencyMultiplier(uint8_t level) const;
    uint8_t GetUnlockedButtons(uint8_t level) const;
    Fixed64 GetBlockTimer(uint8_t level) const;
    /// Null at the top.
    const RebirthLevelData* GetNextLevelRebirthData(uint8_t level) const;
};
ZOVU_FIELDS(StealRebirthConfig, InitialBaseBlockTime, RebirthLevels)

}  // namespace zovu::simulation
