/*
 * Takes a base from setup to ownership, locking and delivery. OnStealInit builds the slot list
 * from the config and starts with the first floor on and the lasers off; a new character then gets
 * a random free base. While a base has an owner, UpdateEntity runs its lock timers, and the
 * owner's steps on its triggers either deliver a stolen item or try to lock it. The state that
 * these steps share sits in StealBaseComponent, and slot changes go through the slot and item
 * helpers.
 */
#include "simulation/steal/bases/StealBaseSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/steal/bases/StealBaseBlockingHelper.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

void CreateSlots(SimFrame& frame, EntityHandle entity, StealBaseComponent& base) {
    // Allocated before the checks, so that a base without usable settings still has a list, though
    // an empty one, for the loops in OnStealInit.
    const auto slots = frame.Allocate(base.Slots);
    if (!FindStealConfig(frame, &StealSettings::StealBaseConfig))
        return frame.Log().Warning("No base config found for base {}", entity);
    const BasePerObjectSettings* settings = StealBaseHelper::FindBaseSettings(frame, base);
    // A BaseId of 0 counts as not set, even if settings were found for it.
    if (!settings || base.BaseId == 0)
        return frame.Log().Warning("No base settings found for base {} with BaseId {}", entity, base.BaseId);
    if (settings->Slots.empty())
        return frame.Log().Warning("No slots configuration found for base {} (BaseId: {})", entity, base.BaseId);

    // The order in the config decides each slot's index, which saved items and events refer to.
    // Reordering the config would therefore move saved items to other places.
    for (const SlotData& slot : settings->Slots) {
        slots.Add({.CoinsTriggerColliderIndex = slot.CoinsTriggerColliderIndex,
                   .SlotColliderIndex = slot.SlotColliderIndex,
                   .SpawnPosition = slot.SpawnPosition,
                   .SpawnRotation = slot.SpawnRotation});
    }
}

// A negative collider index is only logged, and the slot is still set up. With no trigger,
// FindSlotOfCoinsTrigger cannot return it, so stepping there claims nothing.
void SetSlotState(SimFrame& frame, EntityHandle base, uint8_t index, StealSlotData& slot) {
    if (slot.CoinsTriggerColliderIndex < 0) {
        frame.Log().Warning("Base {} slot {} has invalid coins trigger collider index: {}", base, index,
                            slot.CoinsTriggerColliderIndex);
    }
    if (slot.SlotColliderIndex < 0) {
        frame.Log().Warning("Base {} slot {} has invalid slot collider index: {}", base, index, slot.SlotColliderIndex);
    }
    // Nobody owns the base yet, so there is no rebirth count to go by and just the first floor is
    // opened.
    StealBaseSlotHelper::SwitchSlot(frame, slot, index < StealBaseHelper::kSlotsPerFloor);
    // Names no character or player for the same reason. IsEnabled is read back from the slot, so
    // the event has to follow the switch.
    frame.Raise(EventOnStealBaseSlotStateChanged{.BaseEntRef = base, .SlotIndex = index, .IsEnabled = slot.IsEnabled});
}

/// The slot of the thief's base that takes the item. Logs why, if there is none.
std::optional<uint8_t> FindDeliverySlot(const SimFrame& frame, EntityHandle thief, EntityHandle base,
                                        EntityHandle item) {
    // The item must have both its state and its owner component. An item whose owner has left
    // passes the owner check, since a null owner is not the thief.
    if (frame.Get<StealSlotItemComponent>(item).State != StealSlotItemState::IsStealing) {
        frame.Log().Error("Item {} is not in stealing state", item);
    } else if (frame.Get<StealItemOwnerComponent>(item).Owner == thief) {
        frame.Log().Error("Item {} is owned by player {}, cannot steal it", item, thief);
    } else if (const auto slot = StealBaseSlotHelper::GetFreeSlot(frame, base)) {
        // StealItem looked for a free slot when the theft began, but the slots may have changed on
        // the way home, so the search is made again.
        return slot->Index;
    } else {
        frame.Log().Error("No free slot found for player {}", thief);
    }
    return std::nullopt;
}

void HandlePlayerStealItem(SimFrame& frame, EntityHandle thief, EntityHandle base, EntityHandle item) {
    const std::optional<uint8_t> slot = FindDeliverySlot(frame, thief, base, item);
    // A failed delivery ends the theft through ResetStolenItem, and the victim's slot is not
    // touched here.
    if (!slot) return StealSlotItemHelper::ResetStolenItem(frame, thief);

    // A copy, because the item is about to get a new owner and the old one is still needed for the
    // detaching and for the success event.
    const StealItemOwnerComponent victim = frame.Get<StealItemOwnerComponent>(item);
    // A victim who has left no longer has a slot to free. Otherwise the old slot must let go, or
    // two slots would name the same item.
    if (frame.Exists(victim.Owner))
        StealBaseSlotHelper::DetachMemeFromSlot(frame, victim.Owner, victim.BaseRef, victim.SlotIndex);
    StealSlotItemHelper::SetBaseSlotState(frame, item, base, *slot, thief);
    StealSlotItemHelper::AnnounceArrival(frame, item);
    // The item now stands in the base, so the thief must no longer count as its carrier.
    frame.Get<StealPlayerComponent>(thief).StolenItemRef = {};
    frame.Raise(
        EventOnPlunderpopStealSuccess{thief, PlayerOf(frame, thief), item, *slot, PlayerOf(frame, victim.Owner)});
}

}  // namespace

void StealBaseSystem::OnStealInit(SimFrame& frame) {
    for (auto [entity, base] : frame.Each<StealBaseComponent>()) {
        // A list that exists already is kept, so running this again does not add the slots twice.
        if (!base.Slots) CreateSlots(frame, entity, base);
        for (uint8_t index = 0; StealSlotData & slot : frame.Resolve(base.Slots))
            SetSlotState(frame, entity, index++, slot);
        // No base starts locked, so the lasers on every floor are switched off.
        for (const StealBlockingFloorLasers& floor : frame.Resolve(base.Blocking.BlockLasersByFloor)) {
            for (const EntityHandle laser : frame.Resolve(floor.Lasers)) {
                StealBaseHelper::SetPartEnabled<StealBlockingLaserComponent>(frame, laser, false);
            }
        }
    }
}

void StealBaseSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, StealBaseComponent& base) {
    if (!base.Owner) return;
    StealBlocking& lock = base.Blocking;
    const PlayerSlot owner = PlayerOf(frame, base.Owner);
    // The flag keeps its value until the owner sends another command.
    if (const auto* command = frame.Command<CommandForceBlockBase>(owner)) {
        lock.IsForceBlocked = command->IsForceBlocked;
        frame.Log().Info("Force block for base {} set to {} by player {}", entity, lock.IsForceBlocked, owner);
    }

    // This timer goes first: with BlockImpossibleTimer at 3 and BlockTimer at 10, only the former
    // is processed in this update. A forced lock holds BlockTimer still, because its processing is
    // skipped for as long as the flag is set.
    if (lock.BlockImpossibleTimer > 0) {
        StealBaseBlockingHelper::ProcessForceUnblockingTimer(frame, entity);
    } else if (lock.BlockTimer > 0 && !lock.IsForceBlocked) {
        StealBaseBlockingHelper::ProcessBlockingTimer(frame, entity);
    }
}

void StealBaseSystem::OnPlayerCharacterCreated(SimFrame& frame, EntityHandle character) {
    std::vector<EntityHandle> freeBases;
    for (const auto [entity, base] : frame.Each<StealBaseComponent>()) {
        if (!base.Owner) freeBases.push_back(entity);
    }
    // With every base taken, the character stays without one. Code that asks for an owned base
    // must be ready for a null handle.
    if (freeBases.empty()) return;

    // Uses the frame's own random source, because a lockstep simulation has to choose the same
    // base on each machine. With 3 free bases the index runs from 0 to 2.
    const EntityHandle base = freeBases[frame.Random().Next(0, static_cast<int>(freeBases.size()))];
    StealBaseHelper::SetBaseOwner(frame, base, character);
    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    // Only a player known to have played before starts behind a lock. A missing progression
    // component is treated like a first game.
    if (progression && !progression->IsFirstGame)
        StealBaseBlockingHelper::TryActivateBlocking(frame, base, character, true);
}

void StealBaseSystem::OnStealPlayerDisconnected(SimFrame& frame, EntityHandle character) {
    // The slots are not emptied here. That is the work of StealBaseSlotSystem when it hears of the
    // change of owner.
    StealBaseHelper::ClearBaseOwner(frame, character);
}

void StealBaseSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    const EntityHandle character = contact.Other;
    const EntityHandle baseEntity = StealPlayerHelper::OwnedBase(frame, character);
    // Handles triggers that are entities, while the claim buttons are static colliders and belong
    // to StealBaseSlotSystem.
    if (!contact.Trigger || !baseEntity) return;

    const auto& base = frame.Get<StealBaseComponent>(baseEntity);
    const EntityHandle loot = StealPlayerHelper::CarriedItem(frame, character);
    // Delivery needs both the loot and the base's main trigger. A thief who steps on a lock
    // trigger with loot in hand falls through to the next branch and can still lock the base.
    if (loot && contact.Trigger == base.TriggerRef) {
        HandlePlayerStealItem(frame, character, baseEntity, loot);
    } else if (frame.Resolve(base.Blocking.BlockTriggerRefs).Contains(contact.Trigger)) {
        StealBaseBlockingHelper::TryActivateBlocking(frame, baseEntity, character, false);
    }
}

}  // namespace zovu::simulation
