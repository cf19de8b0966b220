#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct StealSlotData {
    int32_t CoinsTriggerColliderIndex = 0;  ///< the static trigger on which the owner claims; negative for none
    int32_t SlotColliderIndex = 0;          ///< the slot's own static collider; negative for none
    bool IsEnabled = false;                 ///< in use for the current owner
    EntityHandle ItemRef;                   ///< standing here, walking here, or being carried away from here
    FixedVector3 SpawnPosition;
    FixedQuaternion SpawnRotation;
};
ZOVU_FIELDS(StealSlotData, CoinsTriggerColliderIndex, SlotColliderIndex, IsEnabled, ItemRef, SpawnPosition,
            SpawnRotation)

struct StealBlockingFloorLasers {
    HeapList<EntityHandle> Lasers;
};
ZOVU_FIELDS(StealBlockingFloorLasers, Lasers)

/// A base's laser lock.
struct StealBlocking {
    bool IsForceBlocked = false;  ///< pauses the countdown
    HeapList<StealBlockingFloorLasers> BlockLasersByFloor;
    HeapList<EntityHandle> BlockTriggerRefs;  ///< the lock button of each floor
    Fixed64 BlockImpossibleTimer;             ///< seconds before a base that was forced open locks again
    Fixed64 BlockTimer;                       ///< seconds of lock left
};
ZOVU_FIELDS(StealBlocking, IsForceBlocked, BlockLasersByFloor, BlockTriggerRefs, BlockImpossibleTimer, BlockTimer)
ZOVU_AUTHORABLE(StealBlocking, BlockTriggerRefs, BlockLasersByFloor)

/// While a base is owned, `Owner` and the owner's `StealPlayerBaseComponent` name each other.
struct StealBaseComponent {
    uint8_t ActiveFloors = 0;
    uint8_t SlotCount = 0;  ///< unlocked for the owner; may exceed the length of `Slots`
    int32_t BaseId = 0;     ///< its entry in `StealBaseConfig::Bases`
    HeapList<StealSlotData> Slots;
    EntityHandle Owner;
    EntityHandle SpawnPoint;  ///< the owner's spawn pose
    EntityHandle TriggerRef;  ///< bought items walk to it, and a thief delivers in it
    StealBlocking Blocking;
};
ZOVU_FIELDS(StealBaseComponent, ActiveFloors, SlotCount, BaseId, Slots, Owner, SpawnPoint, TriggerRef, Blocking)
ZOVU_AUTHORABLE(StealBaseComponent, BaseId, SpawnPoint, TriggerRef, Blocking)

struct StealBlockingLaserComponent {
    bool IsEnabled = false;
};
ZOVU_FIELDS(StealBlockingLaserComponent, IsEnabled)
ZOVU_AUTHORABLE(StealBlockingLaserComponent)

struct StealBlockingTriggerComponent {
    bool IsEnabled = false;
};
ZOVU_FIELDS(StealBlockingTriggerComponent, IsEnabled)
ZOVU_AUTHORABLE(StealBlockingTriggerComponent)

}  // namespace zovu::simulation
