/*
 * Declares the signals that announce weapon changes and set attacks going, tying the code that
 * raises one to its handlers by signature alone. Two concern the equipped weapon and the
 * inventory; the others concern attacks and, apart from the notice that a rope is gone, carry a
 * ConfigRef to the config of their own capability. Melee has separate signals for starting and
 * performing.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::simulation {

// Forward declarations are enough, since the signals name these types only inside ConfigRef; code
// that reads a config's fields needs the full definition.
struct WeaponAreaOfEffectCapabilityConfig;
struct WeaponBeeCapabilityConfig;
struct WeaponBoostCapabilityConfig;
struct WeaponClosestToPlayerCapabilityConfig;
struct WeaponDeployableCapabilityConfig;
struct WeaponHeadOfMedusaCapabilityConfig;
struct WeaponMeleeAttackCapabilityConfig;
struct WeaponPullRopeCapabilityConfig;

ZOVU_SIGNAL(ChangeEquippedWeapon, EntityHandle playerEntity, EquippedWeapon equippedWeapon, uint8_t newWeaponIndex);
ZOVU_SIGNAL(OnChangeInventoryWeapon, EntityHandle playerEntity, uint8_t weaponIndex, EntityHandle weaponEntity);

// Using a weapon
ZOVU_SIGNAL(StartMeleeAttack, EntityHandle entity, EntityHandle weaponEntity,
            ConfigRef<WeaponMeleeAttackCapabilityConfig> capability);
// Carries the charge level, which StartMeleeAttack lacks, but not the weapon entity.
ZOVU_SIGNAL(PerformMeleeAttack, EntityHandle entity, ConfigRef<WeaponMeleeAttackCapabilityConfig> capability,
            int32_t chargeLevel);
ZOVU_SIGNAL(PerformPullRopeAttack, EntityHandle entity, FixedVector3 aimPosition, FixedVector3 cameraPosition,
            ConfigRef<WeaponPullRopeCapabilityConfig> capability);
ZOVU_SIGNAL(OnPullRopeDestroyed, EntityHandle entity);
ZOVU_SIGNAL(StartWeaponBoost, EntityHandle entity, ConfigRef<WeaponBoostCapabilityConfig> capability);
ZOVU_SIGNAL(StartDeployWeapon, EntityHandle entity, ConfigRef<WeaponDeployableCapabilityConfig> capability);
ZOVU_SIGNAL(PerformAreaOfEffectAttack, EntityHandle playerEntity,
            ConfigRef<WeaponAreaOfEffectCapabilityConfig> capability);
ZOVU_SIGNAL(PerformHeadOfMedusaWeaponAttack, EntityHandle playerEntity,
            ConfigRef<WeaponHeadOfMedusaCapabilityConfig> capability);
ZOVU_SIGNAL(PerformClosestToPlayerAttack, EntityHandle playerEntity, IsSearchingClosestToPlayer search,
            ConfigRef<WeaponClosestToPlayerCapabilityConfig> capability);
// The target comes with the signal, whereas PerformClosestToPlayerAttack is handed a search.
ZOVU_SIGNAL(PerformBeeWeaponAttack, EntityHandle playerEntity, EntityHandle targetEntity,
            ConfigRef<WeaponBeeCapabilityConfig> capability);

}  // namespace zovu::simulation
