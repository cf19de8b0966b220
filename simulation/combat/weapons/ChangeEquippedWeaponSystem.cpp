/*
 * Fills a character's weapon slots when it is created and keeps the weapon in its hand in step
 * with them. A player's command, a change to the slot in hand and the handing out of the starting
 * set all go through ChangeEquippedWeapon, which updates EquippedWeapon and the inventory's
 * CurrentWeaponIndex together. Slots count from 1, and an index of 0 stands for an empty hand.
 */
#include "simulation/combat/weapons/ChangeEquippedWeaponSystem.h"

#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {
namespace {

/// Selecting the weapon in hand puts it away, and selecting an empty slot clears the hand.
void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, WeaponInventory& inventory, uint8_t slot) {
    auto* equipped = frame.Find<EquippedWeapon>(character);
    if (!equipped) return;

    const EntityHandle weapon = inventory.WeaponIn(slot);
    if (weapon && slot == inventory.CurrentWeaponIndex) {
        equipped->IsEquipped = !equipped->IsEquipped;
    } else {
        equipped->IsEquipped = static_cast<bool>(weapon);
        equipped->WeaponEntity = weapon;
    }
    // The index goes back to 0 with the weapon put away, so the next choice of the same slot takes
    // the other branch and draws it again: with slot 2 in hand, choosing 2 gives 0, and choosing 2
    // once more gives 2.
    inventory.CurrentWeaponIndex = equipped->IsEquipped ? slot : 0;

    // The signal and the event share one copy, so a signal handler that changes the component does
    // not alter what the event reports.
    const EquippedWeapon announced = *equipped;
    frame.Signal<ChangeEquippedWeaponSignal>(character, announced, slot);
    frame.Raise(EventChangeEquippedWeapon{character, announced, slot});
}

}  // namespace

void ChangeEquippedWeaponSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link,
                                              WeaponInventory& inventory, EquippedWeapon& equipped) {
    // Nobody is an administrator, so `CommandAddAdminWeapons` is never honoured.
    const auto* command = frame.Command<CommandChangeEquippedWeapon>(link.Player);
    if (!command || command->NewWeaponIndex > WeaponInventory::kSlotCount) return;

    // Cleared before the change, so that a use cut short by the switch neither blocks the next
    // weapon nor shows in the announced state.
    equipped.IsInUse = false;
    ChangeEquippedWeapon(frame, character, inventory, command->NewWeaponIndex);
}

void ChangeEquippedWeaponSystem::OnPlayerCharacterCreated(SimFrame& frame, EntityHandle character) {
    SetWeaponInventoryWeapons(frame, character, false);
}

void ChangeEquippedWeaponSystem::OnChangeInventoryWeapon(SimFrame& frame, EntityHandle character, uint8_t slot,
                                                         EntityHandle /*weapon*/) {
    auto* inventory = frame.Find<WeaponInventory>(character);
    // The inventory has already been updated by now. An emptied slot clears the hand, while a
    // replaced weapon is put away until the slot is selected again.
    if (inventory && slot == inventory->CurrentWeaponIndex) ChangeEquippedWeapon(frame, character, *inventory, slot);
}

void ChangeEquippedWeaponSystem::ComponentRemoved(SimFrame& frame, EntityHandle /*character*/,
                                                  WeaponInventory& inventory) {
    for (const EntityHandle weapon : inventory.WeaponEntities) frame.Destroy(weapon);
}

void ChangeEquippedWeaponSystem::SetWeaponInventoryWeapons(SimFrame& frame, EntityHandle character, bool isAdmin) {
    auto* inventory = frame.Find<WeaponInventory>(character);
    const auto* config = frame.FindAsset(InitDataOf(frame).StealSettings.DefaultWeaponInventoryConfig);
    if (!inventory || !config) return;

    for (uint8_t slot = 1;
         const ConfigRef<WeaponSpec> spec : isAdmin ? config->DefaultAdminsWeapons : config->DefaultWeapons) {
        const EntityHandle weapon = WeaponInventory::CreateWeaponEntity(frame, spec);
        // Must come before the old weapon is destroyed: while the slot is still filled, this call
        // puts the weapon away.
        if (inventory->WeaponIn(slot) && slot == inventory->CurrentWeaponIndex)
            ChangeEquippedWeapon(frame, character, *inventory, slot);
        // Passing false leaves the character's count of limited weapons alone.
        inventory->DestroyWeapon(frame, slot, character, false);
        inventory->WeaponEntities.at(slot++ - 1) = weapon;
    }

    inventory->CurrentWeaponIndex = 0;
    frame.Raise(EventDefaultInventoryWeaponCreated{character, inventory->CurrentWeaponIndex});
    // With the index at 0, the default slot cannot match it, so this call draws the weapon instead
    // of putting it away.
    if (config->DefaultWeaponIndex != 0) ChangeEquippedWeapon(frame, character, *inventory, config->DefaultWeaponIndex);
}

}  // namespace zovu::simulation
