#pragma once

#include <array>
#include <optional>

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

    /// None for a free slot, and for a number that is no slot.
    EntityHandle WeaponIn(uint8_t slot) const {
        return slot >= 1 && slot <= kSlotCount ? WeaponEntities[slot - 1] : EntityHandle{};
    }
    std::optional<uint8_t> FindFreeSlot() const;
    bool CheckIsNewWeapon(const SimFrame& frame, ConfigRef<WeaponSpec> spec) const;
    static EntityHandle CreateWeaponEntity(SimFrame& frame, ConfigRef<WeaponSpec> spec);

    /// Does nothing if such a weapon is held already.
    void CollectWeapon(SimFrame& frame, EntityHandle character, ConfigRef<WeaponSpec> spec);
    /// Takes the lowest free slot, or else replaces the weapon in hand, or else the first.
    void CollectQuantityWeapon(SimFrame& frame, EntityHandle character, ConfigRef<WeaponSpec> spec);
    /// Frees the slot unannounced. `isLimitedRemove` also takes the weapon off the character's count.
    void DestroyWeapon(SimFrame& frame, uint8_t slot, EntityHandle character, bool isLimitedRemove);
    /// The same, announced.
    void RemoveWeapon(SimFrame& frame, uint8_t slot, EntityHandle character, bool isLimitedRemove);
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

    uint8_t GetWeaponQuantity(Fixed64 weaponId) const;
    /// A fourth kind of weapon is not counted.
    void AddWeapon(Fixed64 weaponId, uint8_t quantity);
    void RemoveWeapon(Fixed64 weaponId, uint8_t quantity);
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
