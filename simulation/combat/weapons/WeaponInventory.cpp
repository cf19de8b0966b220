/*
 * Manages the weapon entities in a character's numbered slots, where slot n is kept at index n -
 * 1. Collecting fills a free slot or replaces a weapon, and both replacing and removing go through
 * DestroyWeapon. The slots are updated before the signal goes out, because
 * ChangeEquippedWeaponSystem reads them again to correct the hand.
 */
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {

// Slots whose handle has no Weapon component are passed over, so an empty inventory accepts any
// spec.
bool WeaponInventory::CheckIsNewWeapon(const SimFrame& frame, ConfigRef<WeaponSpec> spec) const {
    return std::ranges::none_of(WeaponEntities, [&](EntityHandle entity) {
        const auto* weapon = frame.Find<Weapon>(entity);
        return weapon && weapon->WeaponSpec == spec;
    });
}

EntityHandle WeaponInventory::CreateWeaponEntity(SimFrame& frame, ConfigRef<WeaponSpec> spec) {
    const EntityHandle entity = frame.Create();
    frame.Add(entity, Weapon{spec});
    return entity;
}

std::optional<uint8_t> WeaponInventory::FindFreeSlot() const {
    for (uint8_t slot = 1; slot <= kSlotCount; ++slot) {
        if (!WeaponIn(slot)) return slot;
    }
    return std::nullopt;
}

void WeaponInventory::CollectWeapon(SimFrame& frame, EntityHandle character, ConfigRef<WeaponSpec> spec) {
    if (CheckIsNewWeapon(frame, spec)) CollectQuantityWeapon(frame, character, spec);
}

void WeaponInventory::CollectQuantityWeapon(SimFrame& frame, EntityHandle character, ConfigRef<WeaponSpec> spec) {
    const EntityHandle weapon = CreateWeaponEntity(frame, spec);
    const std::optional<uint8_t> freeSlot = FindFreeSlot();
    // With every slot taken, the weapon in hand gives way, or slot 1 if the hand is empty: an
    // index of 3 gives slot 3, and 0 gives slot 1.
    const uint8_t slot = freeSlot.value_or(std::max<uint8_t>(CurrentWeaponIndex, 1));

    // Has to run before the new handle is stored, since it destroys whatever the slot holds.
    if (!freeSlot) DestroyWeapon(frame, slot, character, true);
    WeaponEntities.at(slot - 1) = weapon;
    if (!freeSlot) frame.Signal<OnChangeInventoryWeaponSignal>(character, slot, weapon);
    frame.Raise(EventChangeInventoryWeapon{character, slot, weapon});
}

void WeaponInventory::DestroyWeapon(SimFrame& frame, uint8_t slot, EntityHandle character, bool isLimitedRemove) {
    const EntityHandle weapon = WeaponIn(slot);
    if (!weapon) return;

    const WeaponSpec* spec = SpecOf(frame, weapon);
    // The spec is reached through the weapon entity, so the count is given back before the entity
    // is destroyed.
    if (isLimitedRemove && spec) ReturnLimitedWeapon(frame, character, spec->Id);
    frame.Destroy(weapon);
    WeaponEntities[slot - 1] = {};
}

void WeaponInventory::RemoveWeapon(SimFrame& frame, uint8_t slot, EntityHandle character, bool isLimitedRemove) {
    DestroyWeapon(frame, slot, character, isLimitedRemove);
    // Sent even if the slot was already empty.
    frame.Signal<OnChangeInventoryWeaponSignal>(character, slot, EntityHandle{});
    frame.Raise(EventChangeInventoryWeapon{character, slot, {}});
}

}  // namespace zovu::simulation
