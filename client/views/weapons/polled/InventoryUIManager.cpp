/*
 * Publishes the number of the inventory slot in hand, polled from the frame it is given. Without
 * an inventory the last selection stays.
 */
#include "client/views/weapons/polled/InventoryUIManager.h"

#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void InventoryUIManager::Draw(const SimFrame& frame, EntityHandle character) {
    const auto* inventory = frame.Find<WeaponInventory>(character);
    if (!inventory) return;
    const int slot = inventory->CurrentWeaponIndex;
    // The range is tested before the array is read. Index 2 reads Weapons[1] and selects slot 2 if
    // that holds a spec; an empty slot gives 0.
    const bool hasWeapon = slot >= 1 && slot <= WeaponInventory::kSlotCount && inventory->Weapons[slot - 1].WeaponSpec;
    SetSelectedSlot(hasWeapon ? slot : 0);
}

}  // namespace zovu::client

#include "moc_InventoryUIManager.cpp"
