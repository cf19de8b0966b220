#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// The static colliders that are switched while a floor is active.
struct LevelSettings {
    int32_t Level = 0;  ///< descriptive: lookups go by index
    std::vector<int32_t> EnableColliderIndices;
    std::vector<int32_t> DisableColliderIndices;
};
ZOVU_FIELDS(LevelSettings, Level, EnableColliderIndices, DisableColliderIndices)

struct SlotData {
    int32_t CoinsTriggerColliderIndex = 0;
    int32_t SlotColliderIndex = 0;
    FixedVector3 SpawnPosition;
    FixedQuaternion SpawnRotation;
};
ZOVU_FIELDS(SlotData, CoinsTriggerColliderIndex, SlotColliderIndex, SpawnPosition, SpawnRotation)

struct BasePerObjectSettings {
    int32_t BaseId = 0;
    std::vector<LevelSettings> Levels;  ///< by floor
    std::vector<SlotData> Slots;
};
ZOVU_FIELDS(BasePerObjectSettings, BaseId, Levels, Slots)

struct StealBaseConfig : ConfigAsset {
    Fixed64 BlockImpossibleTimer = 10;  ///< seconds without a lock after a forced unblock
    std::vector<BasePerObjectSettings> Bases;
};
ZOVU_FIELDS(StealBaseConfig, BlockImpossibleTimer, Bases)

struct StealServerConfig : ConfigAsset {
    uint8_t MaxMultiplier = 4;
    Fixed64 LevelIncreaseTimer = 900;  ///< seconds of luck for each purchase

    /// Doubles with each level, up to `MaxMultiplier`.
    uint8_t GetLuckMultiplier(int level) const;
};
ZOVU_FIELDS(StealServerConfig, MaxMultiplier, LevelIncreaseTimer)

struct StealPlayerInteractionConfig : ConfigAsset {
    Fixed64 MemeInteractionDistance = 2;  ///< the reach for buying, selling and stealing
    Fixed64 StealMaxSpeed = 4;            ///< while carrying a stolen item
};
ZOVU_FIELDS(StealPlayerInteractionConfig, MemeInteractionDistance, StealMaxSpeed)

struct MemesCollectionData {
    uint8_t Id = 0;
    std::string CollectionNameKey;  ///< a localisation key
    Fixed64 CurrencyMultiplier;     ///< the income bonus once it is complete
};
ZOVU_FIELDS(MemesCollectionData, Id, CollectionNameKey, CurrencyMultiplier)

/// Read by the client alone.
struct PlunderpopsCollectionsConfig : ConfigAsset {
    std::vector<MemesCollectionData> MemesCollections;

    const std::vector<MemesCollectionData>& GetMemesCollectionsData() const { return MemesCollections; }
    const MemesCollectionData& GetMemesCollectionDataByIndex(size_t index) const { return MemesCollections.at(index); }
};
ZOVU_FIELDS(PlunderpopsCollectionsConfig, MemesCollections)

}  // namespace zovu::simulation
