/*
 * Turns changes of base owner into slot setup or cleanup, and an owner's step on a claim button
 * into a request event. It keeps no state of its own: slots are changed through
 * StealBaseSlotHelper, and the claim is only requested here, not paid out.
 */
#include "simulation/steal/bases/StealBaseSlotSystem.h"

#include "platform/lockstep/physics/StaticCollider.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

// A base is expected to pass through having no owner, so one of the two handles should be null. A
// direct handover is logged and leaves the slots untouched.
void StealBaseSlotSystem::OnBaseOwnerChanged(SimFrame& frame, EntityHandle base, EntityHandle oldOwner,
                                             EntityHandle newOwner) {
    if (!newOwner) return StealBaseSlotHelper::ResetSlots(frame, base, oldOwner);
    if (!oldOwner) return StealBaseSlotHelper::InitSlots(frame, base, newOwner);
    frame.Log().Error("Base {} owner changed from {} to {}, but both are valid. This should not happen.", base,
                      oldOwner, newOwner);
}

void StealBaseSlotSystem::OnLuckyBlockOpened(SimFrame& frame, EntityHandle character, EntityHandle /*block*/,
                                             EntityHandle base, EntityHandle item) {
    // The slot index comes from the new item's owner component, so that must be set before the
    // signal is sent.
    frame.Raise(EventOnStealBaseSlotChanged{base, character, frame.Get<StealItemOwnerComponent>(item).SlotIndex, item});
}

void StealBaseSlotSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    const PlayerSlot player = PlayerOf(frame, contact.Other);
    const EntityHandle base = StealPlayerHelper::OwnedBase(frame, contact.Other);
    // The base is the toucher's own, so stepping on a button in somebody else's base finds no slot
    // below.
    if (!contact.StaticTrigger || !player || !base) return;
    const auto slot = StealBaseSlotHelper::FindSlotOfCoinsTrigger(frame, base, contact.StaticTrigger->Index);
    if (!slot) return;

    const EntityHandle item = frame.Resolve(frame.Get<StealBaseComponent>(base).Slots)[*slot].ItemRef;
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    // A slot also names an item that is still walking to it or is being carried away by a thief.
    // Neither can be claimed from, and an empty slot has no state at all.
    if (state && state->State == StealSlotItemState::BaseReached) {
        frame.Raise(EventOnPlunderpopCoinsClaimRequested{player, item, base, *slot});
    }
}

}  // namespace zovu::simulation
