/*
 * Declares the events that report changes to a player's base: its owner, slots and floors, its
 * laser lock, and the forced opening of that lock. The lock events cover activation, failure,
 * ticks and the end, and the forced opening has a similar set of its own. Handles identify the
 * entities, and many events add a PlayerSlot so that a listener need not look the player up. Apart
 * from the failure and the tick of a forced opening, which are kUnsynced, all are kSynced.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::simulation {

struct EventOnStealBaseOwnerChanged {
    ZOVU_EVENT(22, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle newOwnerEntityRef;
    PlayerSlot newOwnerPlayerRef;
};
ZOVU_FIELDS(EventOnStealBaseOwnerChanged, BaseEntRef, newOwnerEntityRef, newOwnerPlayerRef)

struct EventOnStealBaseSlotChanged {
    ZOVU_EVENT(23, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle OwnerEntRef;
    // Position in StealBaseComponent::Slots, counted from 0.
    uint8_t SlotIndex = 0;
    EntityHandle NewItemRef;
};
ZOVU_FIELDS(EventOnStealBaseSlotChanged, BaseEntRef, OwnerEntRef, SlotIndex, NewItemRef)

struct EventOnStealBaseSlotStateChanged {
    ZOVU_EVENT(24, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle OwnerEntRef;
    PlayerSlot OwnerPlayerRef;
    uint8_t SlotIndex = 0;
    bool IsEnabled = false;
    uint8_t RebirthLevel = 0;
};
ZOVU_FIELDS(EventOnStealBaseSlotStateChanged, BaseEntRef, OwnerEntRef, OwnerPlayerRef, SlotIndex, IsEnabled,
            RebirthLevel)

struct EventOnBaseFloorsChanged {
    ZOVU_EVENT(25, kSynced);
    EntityHandle BaseEntRef;
    // The new total, not the change, and of the same type as StealBaseComponent::ActiveFloors.
    uint8_t ActiveFloors = 0;
};
ZOVU_FIELDS(EventOnBaseFloorsChanged, BaseEntRef, ActiveFloors)

struct EventOnStealBaseBlockingActivated {
    ZOVU_EVENT(26, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle PlayerEntRef;
    PlayerSlot PlayerRef;
    // Off unless the sender sets it, so an activation that should alert the player has to ask for
    // it.
    bool NotifyPlayer = false;
    // The full length travels with the time left, so a listener can work out progress without
    // stored state: 45 left of 60 is three quarters.
    Fixed64 BlockDuration;
    Fixed64 TimeRemaining;
};
ZOVU_FIELDS(EventOnStealBaseBlockingActivated, BaseEntRef, PlayerEntRef, PlayerRef, NotifyPlayer, BlockDuration,
            TimeRemaining)

struct EventOnStealBaseBlockingFailed {
    ZOVU_EVENT(27, kSynced);
    // Called BaseRef here and in the forced opening events but BaseEntRef in the others, which
    // matters when a handler is copied from one event to another.
    EntityHandle BaseRef;
    EntityHandle OwnerEntityRef;
    // Unknown is the first enumerator and the default, so a sender that leaves this unset reports
    // a failure without a cause.
    StealBaseBlockingError Error = StealBaseBlockingError::Unknown;
};
ZOVU_FIELDS(EventOnStealBaseBlockingFailed, BaseRef, OwnerEntityRef, Error)

struct EventOnStealBaseBlockingTimerTick {
    ZOVU_EVENT(28, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle PlayerEntRef;
    PlayerSlot PlayerRef;
    Fixed64 TimeRemaining;
};
ZOVU_FIELDS(EventOnStealBaseBlockingTimerTick, BaseEntRef, PlayerEntRef, PlayerRef, TimeRemaining)

struct EventOnStealBaseBlockingDeactivated {
    ZOVU_EVENT(29, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle PlayerEntRef;
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(EventOnStealBaseBlockingDeactivated, BaseEntRef, PlayerEntRef, PlayerRef)

struct EventOnStealBaseBlockingLaserStateChanged {
    ZOVU_EVENT(30, kSynced);
    EntityHandle BaseEntRef;
    EntityHandle LaserEntRef;
    EntityHandle OwnerEntRef;
    PlayerSlot OwnerPlayerRef;
    // Carries no floor, although StealBlocking keeps its lasers in one list per floor. LaserEntRef
    // is what identifies the laser beyond doubt.
    uint8_t LaserIndex = 0;
    bool IsEnabled = false;
};
ZOVU_FIELDS(EventOnStealBaseBlockingLaserStateChanged, BaseEntRef, LaserEntRef, OwnerEntRef, OwnerPlayerRef, LaserIndex,
            IsEnabled)

struct EventOnStealBaseBlockingTriggerStateChanged {
    ZOVU_EVENT(31, kSynced);
    // The button itself, with no handle to its base. A listener that needs the base has to find
    // the one whose StealBlocking::BlockTriggerRefs holds this entity.
    EntityHandle TriggerEntRef;
    bool IsEnabled = false;
};
ZOVU_FIELDS(EventOnStealBaseBlockingTriggerStateChanged, TriggerEntRef, IsEnabled)

struct EventOnStealBaseForceBlockingDeactivateSuccess {
    ZOVU_EVENT(32, kSynced);
    EntityHandle BaseRef;
    PlayerSlot BlockerPlayerRef;
    Fixed64 UnblockingTime;
};
ZOVU_FIELDS(EventOnStealBaseForceBlockingDeactivateSuccess, BaseRef, BlockerPlayerRef, UnblockingTime)

struct EventOnStealBaseForceBlockingDeactivateFailed {
    ZOVU_EVENT(33, kUnsynced);
    EntityHandle BaseRef;
    PlayerSlot BlockerPlayerRef;
    StealBaseForceBlockingError Error = StealBaseForceBlockingError::Unknown;
};
ZOVU_FIELDS(EventOnStealBaseForceBlockingDeactivateFailed, BaseRef, BlockerPlayerRef, Error)

struct EventOnStealBaseForceBlockingDeactivateTimerTick {
    ZOVU_EVENT(34, kUnsynced);
    EntityHandle BaseRef;
    // A whole number, unlike the fixed-point TimeRemaining of the lock's own tick event, so the
    // two can't share a handler without a conversion.
    int32_t TimeRemaining = 0;
};
ZOVU_FIELDS(EventOnStealBaseForceBlockingDeactivateTimerTick, BaseRef, TimeRemaining)

struct EventOnStealBaseForceBlockingDeactivateEnded {
    ZOVU_EVENT(35, kSynced);
    EntityHandle BaseRef;
};
ZOVU_FIELDS(EventOnStealBaseForceBlockingDeactivateEnded, BaseRef)

}  // namespace zovu::simulation
