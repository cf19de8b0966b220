/*
 * Registers the combat part of the schema with a `SchemaBuilder`: config assets, commands,
 * components and events, each kind through a call of its own. The types are template arguments, so
 * the set is fixed at compile time. Defining a type in a combat header does not register it; it
 * also has to be named in the list for its kind.
 */
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::simulation {

void AddCombatTypes(SchemaBuilder& builder) {
    // `CollectibleConfig`, `WeaponCapabilityConfig` and `WeaponBoostConfig` are absent, as they
    // serve as bases for the configs listed here. A base that is a usable config itself stands
    // beside its subclass, as `WeaponRangeAttackCapabilityConfig` does beside
    // `WeaponPullRopeCapabilityConfig`.
    builder
        .AddAssets<WeaponSpec, WeaponMeleeAttackCapabilityConfig, WeaponRangeAttackCapabilityConfig,
                   WeaponPullRopeCapabilityConfig, WeaponRunBoostConfig, WeaponGravityBoostConfig,
                   WeaponInvisibleBoostConfig, WeaponBoostCapabilityConfig, WeaponClosestToPlayerCapabilityConfig,
                   WeaponBeeCapabilityConfig, WeaponDeployableCapabilityConfig, WeaponMantrapCapabilityConfig,
                   WeaponAreaOfEffectCapabilityConfig, WeaponHeadOfMedusaCapabilityConfig, DefaultWeaponInventoryConfig,
                   AttackConfig, AttackPumpConfig, WeaponCollectibleConfig, LimitedQuantityWeaponCollectibleConfig,
                   CollectibleSpawnPointConfig, StunConfig, RagdollConfig, ForceApplicatorConfig>();
    builder.AddCommands<CommandAddAdminWeapons, CommandChangeEquippedWeapon, CommandUseAimWeapon>();
    // `Damage` and `WeaponCollectibleQuantity` are left out because they are not components of
    // their own: they are stored as values inside `Health` and `WeaponCollectibleQuantityTracker`.
    builder.AddComponents<Weapon, WeaponInCooldown, WeaponInventory, EquippedWeapon, WeaponCollectibleQuantityTracker,
                          WeaponUsage, WeaponAccumulateCharge, MeleeAttackRequest, IsMeleeAttack, IsAttack, AttackPump,
                          RangeAttackRequest, IsRunBoost, IsGravityBoost, IsInvisible, StartWeaponBoostRequest,
                          IsSearchingClosestToPlayer, IsAreaOfEffectRadiusVisibility, BeeDebuff, HeadOfMedusaDebuff,
                          PullRope, Mantrap, Collectible, CollectibleSpawnPoint, Health, Stunable, IsStun,
                          RagdollReceiver, IsRagdoll, ForceApplicator, ForceReceiver, AdditionalForce,
                          AdditionalImpulse, Knockable, IsAttackTutorialBot>();
    // The events stand in rising order of their `ZOVU_EVENT` numbers, as in their header, which
    // makes a missing one easy to spot.
    builder
        .AddEvents<EventPerformHeadOfMedusaWeaponAttack, EventOnChangeHeadOfMedusaWeaponDebuff,
                   EventOnStartBeeWeaponDebuff, EventOnEndBeeWeaponDebuff, EventOnPlayerChangeVisibility,
                   EventOnPlayerTrapped, EventOnAreaOfEffectRadiusVisibilityChanged, EventOnNewClosestToPlayerSelected,
                   EventOnLimitedWeaponCollectibleQuantityChanged, EventOnStartMeleeAttack, EventOnStopMeleeAttack,
                   EventToggleRagdoll, EventToggleFreezeRagdoll, EventOnAttackChargeLevelChanged,
                   EventOnAttackReloadTick, EventStunDataChanged, EventAttackTutorialBotIsStunned,
                   EventWeaponCooldownChanged, EventChangeEquippedWeapon, EventDefaultInventoryWeaponCreated,
                   EventChangeInventoryWeapon, EventCollectItem, EventOnCollectiblePickupError>();
}

}  // namespace zovu::simulation
