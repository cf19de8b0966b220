/*
 * Answers the signal from StealSlotItemHelper::AnnounceArrival: stops the item, then stands it in
 * its slot, or destroys it if the base does not belong to the character.
 */
#include "simulation/steal/items/StealItemOwnerSystem.h"

#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

void StealItemOwnerSystem::OnPlunderpopBaseReached(SimFrame& frame, EntityHandle item, EntityHandle character,
                                                   EntityHandle base) {
    if (auto* walk = frame.Find<StealItemMoveComponent>(item)) walk->IsMoving = false;
    if (frame.Get<StealBaseComponent>(base).Owner != character) return frame.Destroy(item);

    // A copy, because SetBaseSlotState writes this component again while the slot is still needed
    // for the event.
    const StealItemOwnerComponent place = frame.Get<StealItemOwnerComponent>(item);
    StealSlotItemHelper::SetBaseSlotState(frame, item, place.BaseRef, place.SlotIndex, character);
    frame.Raise(EventOnStealBaseSlotChanged{base, character, place.SlotIndex, item});
}

}  // namespace zovu::simulation
