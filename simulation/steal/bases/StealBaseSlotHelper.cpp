/*
 * Keeps the slot list of a base: which item each slot names, how many slots are unlocked, and
 * which static colliders are on. A slot is known by its place in the list, so an index found in
 * the unlocked part also holds for the whole list. Emptying a slot ends in SetSlotItem, which
 * clears the reference and raises the event, while ReserveSlotForItem writes the reference
 * silently. When a player takes a base, ManageBaseSlots has to run before saved items return,
 * because they are checked against the SlotCount it writes.
 */
#include "simulation/steal/bases/StealBaseSlotHelper.h"

#include <span>

#include "platform/lockstep/frame/FindBy.h"
#include "platform/lockstep/physics/StaticCollider.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/items/StealLuckyBlockSystem.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

using StealBaseHelper::kSlotsPerFloor;
using enum StealSlotItemState;

// The smaller of the list's length and SlotCount sets the end: 10 slots with a SlotCount of 6 give
// indices 0 to 5, and 4 slots with the same SlotCount give 0 to 3.
std::span<const StealSlotData> UsableSlots(const SimFrame& frame, EntityHandle baseEntity) {
    const auto* base = frame.Find<StealBaseComponent>(baseEntity);
    if (!base) return {};
    const auto slots = frame.Resolve(base->Slots);
    return {slots.begin(), static_cast<size_t>(std::min<int>(slots.Count(), base->SlotCount))};
}

ListView<StealSlotData> SlotsOf(SimFrame& frame, EntityHandle base) {
    return frame.Resolve(frame.Get<StealBaseComponent>(base).Slots);
}

// Looks through the whole list, not just the unlocked part, so that a slot that is being closed
// can still be emptied. Callers have to handle null for an index past the end.
StealSlotData* FindSlot(SimFrame& frame, EntityHandle base, uint8_t slot) {
    const auto slots = SlotsOf(frame, base);
    if (slot < slots.Count()) return &slots[slot];
    frame.Log().Warning("Slot index {} is out of range for base {}", slot, base);
    return nullptr;
}

/// Takes the slot's item away from its owner for good. It is destroyed if it is in one of these states.
void DiscardItem(SimFrame& frame, EntityHandle base, int slot, EntityHandle character,
                 std::initializer_list<StealSlotItemState> destroyedStates) {
    // Read first, because detaching clears the reference.
    const EntityHandle item = SlotsOf(frame, base)[slot].ItemRef;
    if (const auto* state = frame.Find<StealSlotItemComponent>(item)) {
        // The owner is cleared whatever the state, since an item that is not destroyed must not
        // find its way back to this slot.
        StealSlotItemHelper::SetOwner(frame, item, {});
        if (std::ranges::count(destroyedStates, state->State) > 0) frame.Destroy(item);
    }
    // Looks only at the slot's reference, so it works even if the item has just been destroyed.
    // For a slot that was empty it does nothing and raises no event.
    StealBaseSlotHelper::DetachMemeFromSlot(frame, character, base, static_cast<uint8_t>(slot));
}

// An id that the catalogue does not know leaves the slot empty.
void RestoreSavedItem(SimFrame& frame, EntityHandle base, EntityHandle character, uint8_t slot, uint8_t itemId) {
    const Plunderpop* entry = PlunderpopDataHelper::GetItem(frame, itemId);
    if (!entry) return;
    const EntityHandle item = StealSlotItemHelper::SpawnItem(frame, *entry);

    auto* block = frame.Find<StealLuckyBlockComponent>(item);
    const int64_t* startTime =
        frame.Resolve(frame.Get<StealPlayerProgressionComponent>(character).LuckyBlockData).Find(slot);
    // The saved start time has to be on the block before its opening is continued, or the opening
    // would go by the value it was spawned with. A block with no saved time for this slot skips
    // this step and is simply placed.
    if (block && startTime) {
        block->StartOpenTime = *startTime;
        block->SlotIndex = slot;
        StealLuckyBlockSystem::TryContinueOpeningMemeFromLuckyBlock(frame, item, *block);
    }
    StealBaseSlotHelper::SetSlotItem(frame, base, slot, item, character);
}

}  // namespace

std::optional<StealBaseSlotHelper::SlotInfo> StealBaseSlotHelper::GetFreeSlot(const SimFrame& frame,
                                                                              EntityHandle base) {
    const auto slots = UsableSlots(frame, base);
    // A slot is free when it names no item. One reserved for a purchase that is still on its way
    // names its item already, so it is not offered twice.
    const StealSlotData* slot = FindBy(slots, &StealSlotData::ItemRef, EntityHandle{});
    if (!slot) return std::nullopt;
    return SlotInfo{static_cast<uint8_t>(slot - slots.data()), *slot};
}

bool StealBaseSlotHelper::HasFreeSlot(const SimFrame& frame, EntityHandle base) {
    return GetFreeSlot(frame, base).has_value();
}

uint8_t StealBaseSlotHelper::GetFreeSlotsCount(const SimFrame& frame, EntityHandle base) {
    return static_cast<uint8_t>(std::ranges::count(UsableSlots(frame, base), EntityHandle{}, &StealSlotData::ItemRef));
}

std::optional<uint8_t> StealBaseSlotHelper::FindSlotOfCoinsTrigger(const SimFrame& frame, EntityHandle base,
                                                                   int colliderIndex) {
    // Searches locked slots as well, since the collider index alone identifies the slot.
    const auto slots = frame.Resolve(frame.Get<StealBaseComponent>(base).Slots);
    const StealSlotData* slot = FindBy(slots, &StealSlotData::CoinsTriggerColliderIndex, colliderIndex);
    // A negative index marks a slot without a trigger. Without this check, asking for -1 would
    // match such a slot.
    if (!slot || colliderIndex < 0) return std::nullopt;
    return static_cast<uint8_t>(slot - slots.begin());
}

// Writes both sides of the link, the slot's reference and the item's owner component. The previous
// owner is overwritten, so a caller that still needs it must copy it first, as CompletePurchase
// does.
void StealBaseSlotHelper::ReserveSlotForItem(SimFrame& frame, EntityHandle base, uint8_t slot, EntityHandle item,
                                             EntityHandle character) {
    StealSlotData* data = FindSlot(frame, base, slot);
    if (!data) return;
    data->ItemRef = item;
    if (item) frame.Set(item, StealItemOwnerComponent{slot, base, character});
}

// Leaves the item's own StealItemOwnerComponent as it is. Where the item must forget the slot too,
// the caller has to see to that, as DiscardItem does.
void StealBaseSlotHelper::DetachMemeFromSlot(SimFrame& frame, EntityHandle character, EntityHandle base, uint8_t slot) {
    const StealSlotData* data = FindSlot(frame, base, slot);
    if (data && data->ItemRef) SetSlotItem(frame, base, slot, {}, character);
}

void StealBaseSlotHelper::SetSlotItem(SimFrame& frame, EntityHandle base, uint8_t slot, EntityHandle item,
                                      EntityHandle character) {
    // Placing an item changes the item as well as the slot, so that path belongs to
    // StealSlotItemHelper. The lines below only empty a slot.
    if (item) return StealSlotItemHelper::SetBaseSlotState(frame, item, base, slot, character);
    StealSlotData* data = FindSlot(frame, base, slot);
    if (!data) return;
    data->ItemRef = {};
    frame.Raise(EventOnStealBaseSlotChanged{base, character, slot, {}});
}

// Does not look at the slot's item, so a caller that closes a slot in use has to discard the item
// first.
void StealBaseSlotHelper::SwitchSlot(SimFrame& frame, StealSlotData& slot, bool enabled) {
    SetStaticColliderEnabled(frame, slot.CoinsTriggerColliderIndex, enabled);
    SetStaticColliderEnabled(frame, slot.SlotColliderIndex, enabled);
    slot.IsEnabled = enabled;
}

void StealBaseSlotHelper::ManageBaseSlots(SimFrame& frame, EntityHandle base, EntityHandle character,
                                          uint8_t rebirthCount) {
    // Without the rebirth config no count can be worked out, so SlotCount and the switches stay as
    // they are.
    if (!StealPlayerHelper::RequireRebirthConfig(frame)) return;
    const auto slotCount = static_cast<uint8_t>(StealPlayerHelper::SlotCountAt(frame, character, rebirthCount));
    frame.Get<StealBaseComponent>(base).SlotCount = slotCount;

    const auto slots = SlotsOf(frame, base);
    for (int index = 0; index < slots.Count(); ++index) {
        // The first floor stays switched on even if slotCount is smaller. With 8 slots to a floor
        // and a slotCount of 6, slots 6 and 7 are enabled, but GetFreeSlot does not offer them.
        const bool enabled = index < kSlotsPerFloor || index < slotCount;
        // Only an item standing in the closing slot is destroyed. One that is still walking there
        // or is being carried off lives on without an owner.
        if (!enabled) DiscardItem(frame, base, index, character, {BaseReached});
        SwitchSlot(frame, slots[index], enabled);
        // Raised for each slot, whether or not its switch has changed.
        frame.Raise(EventOnStealBaseSlotStateChanged{base, character, PlayerOf(frame, character),
                                                     static_cast<uint8_t>(index), enabled, rebirthCount});
    }
}

void StealBaseSlotHelper::InitSlots(SimFrame& frame, EntityHandle base, EntityHandle character) {
    const PlayerSlot player = PlayerOf(frame, character);
    const auto* joinData = frame.PlayerData<RuntimePlayer>(player);
    if (!joinData)
        return frame.Log().Error("Player data not found for player {} when changing base owner to {}", player,
                                 character);
    // Has to come before the restore, which accepts only slots below the new SlotCount.
    ManageBaseSlots(frame, base, character, joinData->RebirthCount);

    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    if (!progression) return;
    for (const auto [slot, itemId] : frame.Resolve(progression->SlotsData)) {
        // With 5 usable slots, a saved item for slot 4 returns, while one for slot 5 is logged and
        // passed over. The saved entry itself is not altered here.
        if (slot < UsableSlots(frame, base).size()) {
            RestoreSavedItem(frame, base, character, slot, itemId);
        } else {
            frame.Log().Warning("Slot {} is out of range for base {}. Max slot count is {}.", slot, base,
                                frame.Get<StealBaseComponent>(base).SlotCount);
        }
    }
}

// Covers locked slots too. Purchased items are destroyed along with the standing ones, as the base
// they are walking to is losing its owner.
void StealBaseSlotHelper::DiscardItems(SimFrame& frame, EntityHandle base, EntityHandle character) {
    for (int index = 0; index < SlotsOf(frame, base).Count(); ++index)
        DiscardItem(frame, base, index, character, {Purchased, BaseReached});
}

void StealBaseSlotHelper::ResetSlots(SimFrame& frame, EntityHandle base, EntityHandle character) {
    DiscardItems(frame, base, character);
    // The index is compared before it is increased, so with 8 slots to a floor, 0 to 7 are
    // switched on and the rest off.
    for (int index = 0; StealSlotData & slot : SlotsOf(frame, base)) SwitchSlot(frame, slot, index++ < kSlotsPerFloor);
}

}  // namespace zovu::simulation
