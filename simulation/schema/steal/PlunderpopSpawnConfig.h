#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Lockstep.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::simulation {

struct PlunderpopRarityChance {
    PlunderpopRarity Rarity = PlunderpopRarity::Common;
    Fixed64 Chance;             ///< its weight in the spawn draw
    Fixed64 NotificationTimer;  ///< seconds between alerts for a walking item; 0 for none
};
ZOVU_FIELDS(PlunderpopRarityChance, Rarity, Chance, NotificationTimer)

/// An entry of the catalogue.
struct Plunderpop {
    uint8_t Id = 0;   ///< in items and events
    std::string Key;  ///< in saves, join data, lucky blocks and the shop
    StealSlotItemType ItemType = StealSlotItemType::Meme;
    ConfigRef<EntityTemplate> EntityPrototype;
    PlunderpopRarity Rarity = PlunderpopRarity::Common;
    int64_t Cost = 0;
    int64_t CoinsPerSecond = 0;  ///< paid by the client
    Fixed64 Weight = 1;          ///< among the entries of its rarity
};
ZOVU_FIELDS(Plunderpop, Id, Key, ItemType, EntityPrototype, Rarity, Cost, CoinsPerSecond, Weight)

/// The catalogue with its spawn and price rules. A lookup gives the first match, or null.
struct PlunderpopSpawnConfig : ConfigAsset {
    Fixed64 SpawnInterval = 3;                             ///< seconds
    Fixed64 PurchaseMultiplier = Fixed64::FromRaw(78643);  ///< 1.2, once for each earlier purchase
    Fixed64 SellMultiplier = 0.5_fx;
    Fixed64 LegendarySpawn = 300;  ///< seconds between guaranteed spawns
    Fixed64 MythicSpawn = 900;
    std::vector<PlunderpopRarityChance> RarityChances;
    std::vector<Plunderpop> Memes;  ///< lucky blocks too

    const Plunderpop* GetMeme(std::string_view key) const;
    const Plunderpop* GetMemeById(uint8_t id) const;
    Fixed64 GetNotificationTimer(PlunderpopRarity rarity) const;

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(PlunderpopSpawnConfig, SpawnInterval, PurchaseMultiplier, SellMultiplier, LegendarySpawn, MythicSpawn,
            RarityChances, Memes)

/// Catalogue lookups that give null for an unknown item and throw `std::invalid_argument` if there is no catalogue.
namespace PlunderpopDataHelper {

const PlunderpopSpawnConfig& Require(const PlunderpopSpawnConfig* config);

const Plunderpop* GetItem(const PlunderpopSpawnConfig* config, uint8_t id);
const Plunderpop* GetItem(const PlunderpopSpawnConfig* config, std::string_view key);
const Plunderpop* GetItem(const SimFrame& frame, uint8_t id);
const Plunderpop* GetItem(const SimFrame& frame, std::string_view key);

}  // namespace PlunderpopDataHelper

}  // namespace zovu::simulation
