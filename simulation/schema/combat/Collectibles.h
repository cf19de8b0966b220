#pragma once

#include <vector>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct WeaponSpec;

enum class CollectiblePickupError : int32_t { NotEnoughRebirth, NotEnoughCash, MaximumQuantityPurchased };
ZOVU_ENUM(CollectiblePickupError, NotEnoughRebirth, NotEnoughCash, MaximumQuantityPurchased)

/// The base of the kinds of pickup.
struct CollectibleConfig : ConfigAsset {
    Fixed64 TimeToCollect = 2;  ///< seconds of standing in it
    ConfigRef<EntityTemplate> CollectiblePrototype;
    uint8_t RebirthRequired = 0;
    int64_t CashCost = 0;

    /// False when collecting would give nothing, and so must cost nothing.
    virtual bool HasRewardFor(const SimFrame& frame, EntityHandle character) const = 0;
    /// Gives the reward that `HasRewardFor` has promised.
    virtual void OnCollect(SimFrame& frame, EntityHandle character) const = 0;
};
ZOVU_FIELDS(CollectibleConfig, TimeToCollect, CollectiblePrototype, RebirthRequired, CashCost)

struct WeaponCollectibleConfig : CollectibleConfig {
    ConfigRef<WeaponSpec> WeaponConfig;

    bool HasRewardFor(const SimFrame& frame, EntityHandle character) const override;
    void OnCollect(SimFrame& frame, EntityHandle character) const override;
};
ZOVU_DERIVED_FIELDS(WeaponCollectibleConfig, CollectibleConfig, WeaponConfig)

/// A weapon of which a character holds at most `MaxQuantity` at a time.
struct LimitedQuantityWeaponCollectibleConfig : WeaponCollectibleConfig {
    int32_t MaxQuantity = 1;
    Fixed64 WeaponId;

    int GetCurrentWeaponQuantity(const SimFrame& frame, EntityHandle character) const;
    bool CanCollectWeapon(const SimFrame& frame, EntityHandle character) const;
    bool HasRewardFor(const SimFrame& frame, EntityHandle character) const override;
    void OnCollect(SimFrame& frame, EntityHandle character) const override;
};
ZOVU_DERIVED_FIELDS(LimitedQuantityWeaponCollectibleConfig, WeaponCollectibleConfig, MaxQuantity, WeaponId)

struct CollectibleSpawnPointConfig : ConfigAsset {
    std::vector<ConfigRef<CollectibleConfig>> Collectibles;  ///< one is drawn at random
};
ZOVU_FIELDS(CollectibleSpawnPointConfig, Collectibles)

struct Collectible {
    ConfigRef<CollectibleConfig> Config;
    EntityHandle TargetCharacter;  ///< who is collecting it
    Fixed64 TimerToCollect;        ///< seconds left
};
ZOVU_FIELDS(Collectible, Config, TargetCharacter, TimerToCollect)
ZOVU_AUTHORABLE(Collectible, Config, TargetCharacter, TimerToCollect)

/// Where one pickup is created at set-up.
struct CollectibleSpawnPoint {
    ConfigRef<CollectibleSpawnPointConfig> Config;
};
ZOVU_FIELDS(CollectibleSpawnPoint, Config)
ZOVU_AUTHORABLE(CollectibleSpawnPoint, Config)

}  // namespace zovu::simulation
