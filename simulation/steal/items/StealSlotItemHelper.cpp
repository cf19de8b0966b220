/*
 * Writes the components that make up each stage of an item: walking for sale, bought, standing in
 * a slot, stolen. An item must go through SpawnItem first, since later steps fetch its
 * StealSlotItemComponent without a check. StealItemOwnerComponent ties it to slot, base and owner;
 * a theft leaves that component alone, which is how ResetStolenItem finds the way back.
 */
#include "simulation/steal/items/StealSlotItemHelper.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

EntityHandle StealSlotItemHelper::SpawnItem(SimFrame& frame, const Plunderpop& entry) {
    const EntityHandle item = frame.Create(entry.EntityPrototype);
    frame.Set(item, StealSlotItemComponent{.ItemId = entry.Id, .ItemType = entry.ItemType});
    return item;
}

const Plunderpop* StealSlotItemHelper::EntryOf(const SimFrame& frame, EntityHandle item) {
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    return state ? PlunderpopDataHelper::GetItem(frame, state->ItemId) : nullptr;
}

void StealSlotItemHelper::SetStartPoint(SimFrame& frame, EntityHandle item) {
    const StealSettings& path = InitDataOf(frame).StealSettings;
    frame.Set(item, EntityTransform{path.SpawnPoint, FixedQuaternion::LookRotation(path.EndPoint - path.SpawnPoint)});
}

void StealSlotItemHelper::SetWalkingState(SimFrame& frame, EntityHandle item) {
    frame.Set(item, StealItemMoveComponent{.IsMoving = true, .Destination = InitDataOf(frame).StealSettings.EndPoint});
    frame.Get<StealSlotItemComponent>(item).State = StealSlotItemState::NotPurchased;
}

void StealSlotItemHelper::SetPurchaseState(SimFrame& frame, EntityHandle item, EntityHandle buyer) {
    auto& state = frame.Get<StealSlotItemComponent>(item);
    state.State = StealSlotItemState::Purchased;
    // GetItemCost multiplies once per counted purchase, so the next buyer pays by the new count.
    ++state.PurchaseCount;

    // SetWalkingState puts this component on the item, so the item must have been sent down the
    // path before.
    auto& walk = frame.Get<StealItemMoveComponent>(item);
    // StealItemMovementSystem waits for contact with this trigger; for a bought item the
    // destination just gives the direction.
    walk.BaseTriggerRef = frame.Get<StealBaseComponent>(StealPlayerHelper::OwnedBase(frame, buyer)).TriggerRef;
    walk.Destination = frame.Get<EntityTransform>(walk.BaseTriggerRef).Position;
    SetOwner(frame, item, buyer);
}

void StealSlotItemHelper::AnnounceArrival(SimFrame& frame, EntityHandle item) {
    // Copied before the signal, because a listener may destroy the item, as StealItemOwnerSystem
    // does when the base has another owner.
    const auto [slot, base, owner] = frame.Get<StealItemOwnerComponent>(item);
    const uint8_t itemId = frame.Get<StealSlotItemComponent>(item).ItemId;
    frame.Signal<OnPlunderpopBaseReachedSignal>(item, owner, base);
    frame.Raise(EventOnPlunderpopBaseReached{owner, PlayerOf(frame, owner), item, itemId, slot});
}

void StealSlotItemHelper::SetBaseSlotState(SimFrame& frame, EntityHandle item, EntityHandle base, uint8_t slot,
                                           EntityHandle owner) {
    frame.Set(item, StealItemOwnerComponent{slot, base, owner});
    frame.Get<StealSlotItemComponent>(item).State = StealSlotItemState::BaseReached;

    const auto slots = frame.Resolve(frame.Get<StealBaseComponent>(base).Slots);
    // With 8 slots the last index is 7; an 8 is logged, and neither the item's transform nor a
    // slot is changed.
    if (slot >= slots.Count()) return frame.Log().Error("Slot index {} is out of range for base {}", slot, base);
    frame.Set(item, EntityTransform{slots[slot].SpawnPosition, slots[slot].SpawnRotation});
    slots[slot].ItemRef = item;
    frame.Raise(EventOnStealBaseSlotChanged{base, owner, slot, item});
}

void StealSlotItemHelper::SetStealState(SimFrame& frame, EntityHandle item, EntityHandle thief) {
    frame.Add<StealPlayerComponent>(thief).StolenItemRef = item;
    frame.Get<StealSlotItemComponent>(item).State = StealSlotItemState::IsStealing;
}

void StealSlotItemHelper::ResetStolenItem(SimFrame& frame, EntityHandle thief) {
    const EntityHandle item = StealPlayerHelper::CarriedItem(frame, thief);
    if (!item) return;
    // Cleared first, so that StealItemStealSystem no longer pulls the item to the thief once it
    // stands in its slot.
    frame.Get<StealPlayerComponent>(thief).StolenItemRef = {};

    const auto [slot, base, owner] = frame.Get<StealItemOwnerComponent>(item);
    // The owner may have left during the theft, and then no one is there to take the item back.
    if (frame.Exists(owner)) {
        SetBaseSlotState(frame, item, base, slot, owner);
    } else {
        frame.Destroy(item);
    }
    frame.Raise(EventOnPlunderpopStealFailed{thief, PlayerOf(frame, thief), item, slot, PlayerOf(frame, owner)});
}

void StealSlotItemHelper::SetOwner(SimFrame& frame, EntityHandle item, EntityHandle owner) {
    // Writes Owner alone. AnnounceArrival also reads the slot and the base, which are not set
    // here.
    frame.Add<StealItemOwnerComponent>(item).Owner = owner;
}

}  // namespace zovu::simulation
