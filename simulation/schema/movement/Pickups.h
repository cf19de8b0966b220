/*
 * Holds the data for coins and stamina that lie in the world and for the spawners that put them
 * there. A spawner component points to its config asset, which gives the counts, the interval, the
 * amount and the entity template, and keeps its own running count and timer. The coin and stamina
 * halves mirror each other, so a change to one usually needs its twin.
 */
#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct CoinComponent {
    int32_t Amount = 0;
};
ZOVU_FIELDS(CoinComponent, Amount)
ZOVU_AUTHORABLE(CoinComponent)

struct StaminaComponent {
    Fixed64 Amount;
};
ZOVU_FIELDS(StaminaComponent, Amount)
ZOVU_AUTHORABLE(StaminaComponent)

/// What a new coin is given.
struct CoinData {
    int32_t Amount = 0;
};
ZOVU_FIELDS(CoinData, Amount)

struct CoinsSpawnConfig : ConfigAsset {
    // The default of 15 is above MaxNumber's 10, which is a cap on timed spawning.
    uint16_t InitialNumber = 15;
    uint16_t MaxSpawnAttempts = 10;  ///< random positions tried for each coin
    uint16_t MaxNumber = 10;         ///< the cap of timed spawning
    Fixed64 SpawnInterval = 5;       ///< seconds
    // Starts at zero, so an asset has to set it for its coins to have a value.
    uint16_t CoinsAmount = 0;
    ConfigRef<EntityTemplate> EntityPrototype;
};
ZOVU_FIELDS(CoinsSpawnConfig, InitialNumber, MaxSpawnAttempts, MaxNumber, SpawnInterval, CoinsAmount, EntityPrototype)

struct StaminaSpawnConfig : ConfigAsset {
    uint16_t InitialNumber = 6;
    uint16_t MaxSpawnAttempts = 10;
    uint16_t MaxNumber = 6;
    Fixed64 SpawnInterval = 10;
    Fixed64 StaminaAmount;
    ConfigRef<EntityTemplate> EntityPrototype;
};
ZOVU_FIELDS(StaminaSpawnConfig, InitialNumber, MaxSpawnAttempts, MaxNumber, SpawnInterval, StaminaAmount,
            EntityPrototype)

/// A singleton.
struct CoinsSpawnComponent {
    uint16_t CurrentNumber = 0;
    // The component has its own MaxNumber beside the one in Config, so changing the asset's field
    // does not by itself change this one.
    uint16_t MaxNumber = 0;
    ConfigRef<CoinsSpawnConfig> Config;
    Fixed64 SpawnTimer;  ///< seconds since the last timed spawn
};
ZOVU_FIELDS(CoinsSpawnComponent, CurrentNumber, MaxNumber, Config, SpawnTimer)
ZOVU_AUTHORABLE(CoinsSpawnComponent, Config)

/// A singleton.
struct StaminaSpawnComponent {
    uint16_t CurrentNumber = 0;
    uint16_t MaxNumber = 0;
    ConfigRef<StaminaSpawnConfig> Config;
    Fixed64 SpawnTimer;
};
ZOVU_FIELDS(StaminaSpawnComponent, CurrentNumber, MaxNumber, Config, SpawnTimer)
ZOVU_AUTHORABLE(StaminaSpawnComponent, Config)

}  // namespace zovu::simulation
