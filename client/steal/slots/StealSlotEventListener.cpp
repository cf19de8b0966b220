/*
 * Subscribes once to the slot, owner, rebirth and claim events and passes them on through the
 * Dispatcher. Events that name a base and an index reach one slot; a new owner or a rebirth
 * reaches every slot of the base, as the multiplier belongs to the owner. Events for places
 * without a registered slot are dropped.
 */
#include "client/steal/slots/StealSlotEventListener.h"

#include "client/session/SimEvents.h"
#include "client/steal/slots/StealSlot.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void StealSlotEventListener::OnCreate() {
    Subscribe<EventOnStealBaseSlotChanged>(this, [this](const EventOnStealBaseSlotChanged& event) {
        if (StealSlot* slot = Dispatcher.Find(event.BaseEntRef, event.SlotIndex)) slot->OnSlotChanged(event);
    });
    Subscribe<EventOnStealBaseSlotStateChanged>(this, [this](const EventOnStealBaseSlotStateChanged& event) {
        if (StealSlot* slot = Dispatcher.Find(event.BaseEntRef, event.SlotIndex))
            slot->ToggleSlotVisibility(event.IsEnabled);
    });
    Subscribe<EventOnStealBaseOwnerChanged>(this, [this](const EventOnStealBaseOwnerChanged& event) {
        UpdateMultipliers(event.BaseEntRef, event.newOwnerEntityRef);
    });
    Subscribe<EventOnStealPlayerRebirth>(this, [this](const EventOnStealPlayerRebirth& event) {
        // A rebirth names only the player, so the base is looked up in the verified frame first.
        UpdateMultipliers(StealPlayerHelper::OwnedBase(*ZovuSim::Verified(), event.playerEntRef), event.playerEntRef);
    });

    // A predicted claim may never happen.
    const auto claim = [this](const EventOnPlunderpopCoinsClaimRequested& event) {
        if (StealSlot* slot = Dispatcher.Find(event.baseRef, event.slotIndex)) slot->OnCoinsClaimRequested(event);
    };
    // Verified delivery matters because a claim pays into the save, which would not be taken back
    // with a wrong prediction.
    Subscribe<EventOnPlunderpopCoinsClaimRequested>(this, claim, EventDelivery::Verified);
}

// Each slot keeps its own copy of the multiplier, so all of them must be told.
void StealSlotEventListener::UpdateMultipliers(EntityHandle base, EntityHandle owner) const {
    for (StealSlot* slot : Dispatcher.SlotsOf(base)) slot->UpdateMultiplier(owner);
}

}  // namespace zovu::client
