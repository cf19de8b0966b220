#pragma once

#include <optional>

#include "simulation/schema/steal/StealBaseComponents.h"

namespace zovu::simulation {

/// The slots of a base. A slot names its item from the purchase until the item is sold, given up, or delivered to a
/// thief's base. An item that outlives its slot loses its owner, so that it is never put back there.
namespace StealBaseSlotHelper {

struct SlotInfo {
    uint8_t Index = 0;
    StealSlotData SlotData;
};

// Only the slots that the owner has unlocked count as free, and an entity that is no base has none.
std::optional<SlotInfo> GetFreeSlot(const SimFrame& frame, EntityHandle base);
bool HasFreeSlot(const SimFrame& frame, EntityHandle base);
uint8_t GetFreeSlotsCount(const SimFrame& frame, EntityHandle base);

/// The slot whose claim button is this static collider.
std::optional<uint8_t> FindSlotOfCoinsTrigger(const SimFrame& frame, EntityHandle base, int colliderIndex);

/// Keeps the slot for an item that is on its way. It raises no event.
void ReserveSlotForItem(SimFrame& frame, EntityHandle base, uint8_t slot, EntityHandle item, EntityHandle character);
/// Frees the slot if it holds an item, which lives on.
void DetachMemeFromSlot(SimFrame& frame, EntityHandle character, EntityHandle base, uint8_t slot);
/// Stands the item in the slot, or with none empties it. Either way it raises the slot's event.
void SetSlotItem(SimFrame& frame, EntityHandle base, uint8_t slot, EntityHandle item, EntityHandle character);

/// Switches the slot and its two static colliders. It raises no event.
void SwitchSlot(SimFrame& frame, StealSlotData& slot, bool enabled);
/// Sets the base's slot count for this rebirth count, and switches every slot to match.
void ManageBaseSlots(SimFrame& frame, EntityHandle base, EntityHandle character, uint8_t rebirthCount);

/// Restores a joining player's saved items.
void InitSlots(SimFrame& frame, EntityHandle base, EntityHandle character);
/// Empties every slot. The items are destroyed, but for those that a thief is carrying.
void DiscardItems(SimFrame& frame, EntityHandle base, EntityHandle character);
/// Leaves the slots as they were before anyone owned the base.
void ResetSlots(SimFrame& frame, EntityHandle base, EntityHandle character);

}  // namespace StealBaseSlotHelper

}  // namespace zovu::simulation
