#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct StealPlayerInteractionConfig;

struct StealPlayerBaseComponent {
    EntityHandle BaseRef;  ///< none if no base was free
};
ZOVU_FIELDS(StealPlayerBaseComponent, BaseRef)
ZOVU_AUTHORABLE(StealPlayerBaseComponent)

struct StealPlayerComponent {
    EntityHandle StolenItemRef;  ///< the one item that the character carries
};
ZOVU_FIELDS(StealPlayerComponent, StolenItemRef)
ZOVU_AUTHORABLE(StealPlayerComponent)

struct StealPlayerInteractionComponent {
    ConfigRef<StealPlayerInteractionConfig> Config;
};
ZOVU_FIELDS(StealPlayerInteractionComponent, Config)
ZOVU_AUTHORABLE(StealPlayerInteractionComponent, Config)

/// Filled from the join data.
struct StealPlayerProgressionComponent {
    uint8_t RebirthCount = 0;
    bool IsFirstGame = false;  ///< the base starts unlocked
    bool IsPurchasedAdditionalSlot = false;
    HeapDictionary<uint8_t, int64_t> LuckyBlockData;  ///< slot to saved `StartOpenTime`
    HeapDictionary<uint8_t, uint8_t> SlotsData;       ///< slot to saved catalogue id; released at rebirth
    Fixed64 MemesCollectionsMultiplier;
    int64_t Cash = 0;  ///< as the client last reported it
};
ZOVU_FIELDS(StealPlayerProgressionComponent, RebirthCount, IsFirstGame, IsPurchasedAdditionalSlot, LuckyBlockData,
            SlotsData, MemesCollectionsMultiplier, Cash)
ZOVU_AUTHORABLE(StealPlayerProgressionComponent)

}  // namespace zovu::simulation
