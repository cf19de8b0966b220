/*
 * Maps a base and a slot index to the slot registered there. It holds plain pointers and owns no
 * slot, so a slot must unregister before it is destroyed.
 */
#include "client/steal/slots/StealSlotEventDispatcher.h"

namespace zovu::client {

using lockstep::EntityHandle;

void StealSlotEventDispatcher::RegisterSlot(StealSlot& slot, EntityHandle baseRef, std::uint8_t slotIndex) {
    slots_[{baseRef, slotIndex}] = &slot;
}

// Removes whatever slot holds this place; an unknown place is no error.
void StealSlotEventDispatcher::UnregisterSlot(EntityHandle baseRef, std::uint8_t slotIndex) {
    slots_.erase({baseRef, slotIndex});
}

StealSlot* StealSlotEventDispatcher::Find(EntityHandle baseRef, std::uint8_t slotIndex) const {
    const auto entry = slots_.find({baseRef, slotIndex});
    return entry == slots_.end() ? nullptr : entry->second;
}

// Goes through all registered slots, so its cost grows with every base. An unknown base gives an
// empty list.
std::vector<StealSlot*> StealSlotEventDispatcher::SlotsOf(EntityHandle baseRef) const {
    std::vector<StealSlot*> found;
    for (const auto& [place, slot] : slots_) {
        if (place.first == baseRef) found.push_back(slot);
    }
    return found;
}

}  // namespace zovu::client
