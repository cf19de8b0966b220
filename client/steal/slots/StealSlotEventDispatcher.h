#pragma once

#include <map>
#include <vector>

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::client {

class StealSlot;

/// Finds the slots that an event concerns, so that not every slot has to hear every event.
class StealSlotEventDispatcher {
public:
    /// Replaces a slot that was registered in this place.
    void RegisterSlot(StealSlot& slot, lockstep::EntityHandle baseRef, std::uint8_t slotIndex);
    void UnregisterSlot(lockstep::EntityHandle baseRef, std::uint8_t slotIndex);

    StealSlot* Find(lockstep::EntityHandle baseRef, std::uint8_t slotIndex) const;
    std::vector<StealSlot*> SlotsOf(lockstep::EntityHandle baseRef) const;

private:
    std::map<std::pair<lockstep::EntityHandle, std::uint8_t>, StealSlot*> slots_;
};

}  // namespace zovu::client
