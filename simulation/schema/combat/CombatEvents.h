/*
 * Defines the events that report weapon effects, stuns, ragdolls, inventory changes and pickups.
 * Each is a plain struct that pairs a number and a flag in `ZOVU_EVENT` with the values to report,
 * if it has any. `ZOVU_FIELDS` then repeats those values by name, so a new field belongs in both
 * places. `AddCombatTypes` registers the events, so a new struct must be added to its list as
 * well.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {

struct EventPerformHeadOfMedusaWeaponAttack {
    // The numbers rise down the file, with gaps between groups, and no two events here share one.
    // Keep the number of a new event distinct too.
    ZOVU_EVENT(3, kSynced);
    EntityHandle PlayerEntity;
};
ZOVU_FIELDS(EventPerformHeadOfMedusaWeaponAttack, PlayerEntity)

struct EventOnChangeHeadOfMedusaWeaponDebuff {
    ZOVU_EVENT(4, kSynced);
    EntityHandle Entity;
    // One event covers both the start and the end of the effect, told apart by this flag, whereas
    // the bee debuff has an event for each.
    bool IsActive = false;
};
ZOVU_FIELDS(EventOnChangeHeadOfMedusaWeaponDebuff, Entity, IsActive)

struct EventOnStartBeeWeaponDebuff {
    ZOVU_EVENT(5, kSynced);
    EntityHandle Entity;
    Fixed64 CameraDistance;
};
ZOVU_FIELDS(EventOnStartBeeWeaponDebuff, Entity, CameraDistance)

struct EventOnEndBeeWeaponDebuff {
    ZOVU_EVENT(6, kSynced);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnEndBeeWeaponDebuff, Entity)

struct EventOnPlayerChangeVisibility {
    ZOVU_EVENT(7, kSynced);
    EntityHandle Entity;
    bool IsVisible = false;
};
ZOVU_FIELDS(EventOnPlayerChangeVisibility, Entity, IsVisible)

struct EventOnPlayerTrapped {
    ZOVU_EVENT(8, kSynced);
    EntityHandle MantrapEntity;
    EntityHandle PlayerEntity;
};
ZOVU_FIELDS(EventOnPlayerTrapped, MantrapEntity, PlayerEntity)

struct EventOnAreaOfEffectRadiusVisibilityChanged {
    ZOVU_EVENT(9, kUnsynced);
    EntityHandle PlayerEntity;
    Fixed64 Radius;
};
ZOVU_FIELDS(EventOnAreaOfEffectRadiusVisibilityChanged, PlayerEntity, Radius)

struct EventOnNewClosestToPlayerSelected {
    ZOVU_EVENT(10, kSynced);
    EntityHandle PlayerEntity;
    EntityHandle TargetEntity;
};
ZOVU_FIELDS(EventOnNewClosestToPlayerSelected, PlayerEntity, TargetEntity)

struct EventOnLimitedWeaponCollectibleQuantityChanged {
    ZOVU_EVENT(11, kUnsynced);
    Fixed64 WeaponId;
    // As wide as `WeaponCollectibleQuantity::Quantity`, so a tracked count fits without narrowing.
    uint8_t CurrentQuantity = 0;
    EntityHandle PlayerEntity;
};
ZOVU_FIELDS(EventOnLimitedWeaponCollectibleQuantityChanged, WeaponId, CurrentQuantity, PlayerEntity)

struct EventOnStartMeleeAttack {
    ZOVU_EVENT(57, kSynced);
    EntityHandle Entity;
    FixedVector3 Point;
    Fixed64 Radius;
    Fixed64 Duration;
};
ZOVU_FIELDS(EventOnStartMeleeAttack, Entity, Point, Radius, Duration)

struct EventOnStopMeleeAttack {
    ZOVU_EVENT(58, kSynced);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnStopMeleeAttack, Entity)

struct EventToggleRagdoll {
    ZOVU_EVENT(82, kSynced);
    EntityHandle Entity;
    bool IsActive = false;
};
ZOVU_FIELDS(EventToggleRagdoll, Entity, IsActive)

struct EventToggleFreezeRagdoll {
    ZOVU_EVENT(83, kSynced);
    EntityHandle Entity;
    bool IsActive = false;
};
ZOVU_FIELDS(EventToggleFreezeRagdoll, Entity, IsActive)

struct EventOnAttackChargeLevelChanged {
    ZOVU_EVENT(92, kSynced);
    EntityHandle Entity;
    int32_t ChargeLevel = 0;
};
ZOVU_FIELDS(EventOnAttackChargeLevelChanged, Entity, ChargeLevel)

/// No system raises it.
struct EventOnAttackReloadTick {
    ZOVU_EVENT(93, EventFlags::None);
    Fixed64 FullReloadValue;
    Fixed64 CurrentReloadValue;
};
ZOVU_FIELDS(EventOnAttackReloadTick, FullReloadValue, CurrentReloadValue)

struct EventStunDataChanged {
    ZOVU_EVENT(98, kSynced);
    EntityHandle entity;
    int32_t StunLevel = 0;
    Fixed64 CurrentStunLevelTimer;
    Fixed64 CapacityStunLevelTimer;
};
ZOVU_FIELDS(EventStunDataChanged, entity, StunLevel, CurrentStunLevelTimer, CapacityStunLevelTimer)

struct EventAttackTutorialBotIsStunned {
    // Being raised is the whole message, so the field list below is empty.
    ZOVU_EVENT(99, kUnsynced);
};
ZOVU_FIELDS(EventAttackTutorialBotIsStunned)

struct EventWeaponCooldownChanged {
    ZOVU_EVENT(103, kSynced);
    EntityHandle Entity;
    Fixed64 RemainingTime;
};
ZOVU_FIELDS(EventWeaponCooldownChanged, Entity, RemainingTime)

struct EventChangeEquippedWeapon {
    ZOVU_EVENT(105, kSynced);
    EntityHandle PlayerEntity;
    // A whole copy of the component, not a handle to it, so its full definition has to be
    // included. The copy keeps the state it was filled with even if the component changes before
    // the event is read. `WeaponEntity` stays set when the weapon is put away, so `IsEquipped` is
    // what tells whether one is in hand.
    EquippedWeapon equippedWeapon;
    uint8_t NewWeaponIndex = 0;
};
ZOVU_FIELDS(EventChangeEquippedWeapon, PlayerEntity, equippedWeapon, NewWeaponIndex)

struct EventDefaultInventoryWeaponCreated {
    ZOVU_EVENT(106, kSynced);
    EntityHandle PlayerEntity;
    uint8_t DefaultWeaponIndex = 0;
};
ZOVU_FIELDS(EventDefaultInventoryWeaponCreated, PlayerEntity, DefaultWeaponIndex)

struct EventChangeInventoryWeapon {
    ZOVU_EVENT(107, kSynced);
    EntityHandle PlayerEntity;
    // A slot counted from 1, as `WeaponInventory::WeaponIn` takes it: slot 3 is array element 2.
    uint8_t WeaponIndex = 0;
    EntityHandle WeaponEntity;
};
ZOVU_FIELDS(EventChangeInventoryWeapon, PlayerEntity, WeaponIndex, WeaponEntity)

struct EventCollectItem {
    ZOVU_EVENT(108, kUnsynced);
    EntityHandle character;
    EntityHandle itemRef;
    // Carried beside the item's entity, so that a listener can read what was collected without
    // going through `itemRef`.
    ConfigRef<CollectibleConfig> collectible;
};
ZOVU_FIELDS(EventCollectItem, character, itemRef, collectible)

struct EventOnCollectiblePickupError {
    ZOVU_EVENT(109, kUnsynced);
    EntityHandle PlayerEntRef;
    EntityHandle CollectibleEntRef;
    // The default is the enum's first value, which is a real reason and no marker for "unset", so
    // whoever raises the event has to fill it in.
    CollectiblePickupError Error = CollectiblePickupError::NotEnoughRebirth;
};
ZOVU_FIELDS(EventOnCollectiblePickupError, PlayerEntRef, CollectibleEntRef, Error)

}  // namespace zovu::simulation
