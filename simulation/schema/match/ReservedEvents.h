/*
 * Keeps event ids occupied with structs that carry no payload. All use `EventFlags::None`, unlike
 * the synced and unsynced kinds in `MatchEvents.h`, and `AddMatchTypes` registers them behind
 * those. Removing one, or giving its id to another kind, would undo the reservation.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// Nothing raises these kinds or listens to them. They hold their ids, so that no other id moves.

struct EventOnLuckyBlockOpening {
    ZOVU_EVENT(36, EventFlags::None);
};
ZOVU_FIELDS(EventOnLuckyBlockOpening)

struct EventOnAttackUsage {
    // 59 to 62 run up to `EventOnEntityDeath`, which has 63.
    ZOVU_EVENT(59, EventFlags::None);
};
ZOVU_FIELDS(EventOnAttackUsage)

struct EventOnWeaponReloadTick {
    ZOVU_EVENT(60, EventFlags::None);
};
ZOVU_FIELDS(EventOnWeaponReloadTick)

struct EventOnStartAttack {
    ZOVU_EVENT(61, EventFlags::None);
};
ZOVU_FIELDS(EventOnStartAttack)

struct EventOnStopAttack {
    ZOVU_EVENT(62, EventFlags::None);
};
ZOVU_FIELDS(EventOnStopAttack)

struct EventPlayerAttack {
    ZOVU_EVENT(65, EventFlags::None);
};
ZOVU_FIELDS(EventPlayerAttack)

struct EventPlayerWeaponEquip {
    ZOVU_EVENT(67, EventFlags::None);
};
ZOVU_FIELDS(EventPlayerWeaponEquip)

struct EventEnemyDeath {
    ZOVU_EVENT(68, EventFlags::None);
};
ZOVU_FIELDS(EventEnemyDeath)

/// The parent of the five kinds that follow.
struct EventResourceEvent {
    // The parent takes an id of its own, 69, beside the 70 to 74 of its children.
    ZOVU_EVENT(69, EventFlags::None);
};
ZOVU_FIELDS(EventResourceEvent)

struct EventOnUsedHealthPotion : EventResourceEvent {
    // Declared again, so that the kind has its own id and not the inherited 69.
    ZOVU_EVENT(70, EventFlags::None);
};
// The derived form names the parent as well; neither struct has a field of its own.
ZOVU_DERIVED_FIELDS(EventOnUsedHealthPotion, EventResourceEvent)

struct EventOnUsedManaPotion : EventResourceEvent {
    ZOVU_EVENT(71, EventFlags::None);
};
ZOVU_DERIVED_FIELDS(EventOnUsedManaPotion, EventResourceEvent)

struct EventOnPickUpHealthPotion : EventResourceEvent {
    ZOVU_EVENT(72, EventFlags::None);
};
ZOVU_DERIVED_FIELDS(EventOnPickUpHealthPotion, EventResourceEvent)

struct EventOnPickUpManaPotion : EventResourceEvent {
    ZOVU_EVENT(73, EventFlags::None);
};
ZOVU_DERIVED_FIELDS(EventOnPickUpManaPotion, EventResourceEvent)

struct EventOnPickUpCoins : EventResourceEvent {
    // The last of the run; 75 is `EventOnChangeSkin`.
    ZOVU_EVENT(74, EventFlags::None);
};
ZOVU_DERIVED_FIELDS(EventOnPickUpCoins, EventResourceEvent)

struct EventChangeWeapon {
    ZOVU_EVENT(104, EventFlags::None);
};
ZOVU_FIELDS(EventChangeWeapon)

}  // namespace zovu::simulation
