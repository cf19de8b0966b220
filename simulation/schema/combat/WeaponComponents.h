#pragma once

#include <array>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct WeaponSpec;

/// On a weapon's own entity.
struct Weapon {
    ConfigRef<simulation::WeaponSpec> WeaponSpec;
};
ZOVU_FIELDS(Weapon, WeaponSpec)
ZOVU_AUTHORABLE(Weapon, WeaponSpec)

/// On a weapon that cannot be used yet.
struct WeaponInCooldown {
    Fixed64 CooldownRemaining;  ///< seconds
};
ZOVU_FIELDS(WeaponInCooldown, CooldownRemaining)
ZOVU_AUTHORABLE(WeaponInCooldown, CooldownRemaining)

/// Slots are numbered from 1 in commands, signals and events, and 0 is none.
struct WeaponInventory {
    static constexpr int kSlotCount = 6;

    uint8_t CurrentWeaponIndex = 0;  ///< the equipped slot
    std::array<EntityHandle, kSlotCount> WeaponEntities{};
    std::array<Weapon, kSlotCount> Weapons{};  ///< from the template, for the client
};
ZOVU_FIELDS(WeaponInventory, CurrentWeaponIndex, WeaponEntities, Weapons)
ZOVU_AUTHORABLE(WeaponInventory, CurrentWeaponIndex, WeaponEntities, Weapons)

struct EquippedWeapon {
    bool IsEquipped = false;
    bool IsInUse = false;       ///< from the start of a use until its effect is delivered
    EntityHandle WeaponEntity;  ///< stays when the weapon is put away
};
ZOVU_FIELDS(EquippedWeapon, IsEquipped, IsInUse, WeaponEntity)
ZOVU_AUTHORABLE(EquippedWeapon, IsEquipped, IsInUse, WeaponEntity)

struct WeaponCollectibleQuantity {
    uint8_t Quantity = 0;
    Fixed64 WeaponId;  ///< `WeaponSpec::Id`
};
ZOVU_FIELDS(WeaponCollectibleQuantity, Quantity, WeaponId)

/// How many of each limited weapon a character holds or has deployed.
struct WeaponCollectibleQuantityTracker {
    uint8_t WeaponCount = 0;  ///< the live entries, from the first
    EntityHandle PlayerEntity;
    std::array<WeaponCollectibleQuantity, 3> WeaponCollectibles{};
};
ZOVU_FIELDS(WeaponCollectibleQuantityTracker, WeaponCount, PlayerEntity, WeaponCollectibles)
ZOVU_AUTHORABLE(WeaponCollectibleQuantityTracker, WeaponCount, PlayerEntity, WeaponCollectibles)

struct WeaponUsage {
    Fixed64 CoolDown;
    Fixed64 ReloadTimer;
};
ZOVU_FIELDS(WeaponUsage, CoolDown, ReloadTimer)
ZOVU_AUTHORABLE(WeaponUsage)

}  // namespace zovu::simulation
