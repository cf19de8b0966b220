/*
 * Defines the config assets for weapons, boosts, the starting inventory and the dash attack. A
 * `WeaponSpec` states a type and refers to one capability; subclasses of `WeaponCapabilityConfig`
 * add the values for a kind of weapon, and a boost capability refers on to a `WeaponBoostConfig`.
 * Type and class are chosen separately, so the `Validate` methods check that they agree. The macro
 * after a struct repeats the struct's own fields, with the direct base named first if the fields
 * are derived.
 */
#pragma once

#include <vector>

#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// `WeaponSpec::Validate` ties each value to a capability class, except `None` and `SpringBoost`. A
// new value needs an entry in the macro below and a case in that switch.
enum class WeaponType : uint8_t {
    None,
    MeleeAttack,
    RangeAttack,
    ActiveBoost,
    PassiveBoost,
    SpringBoost,
    ClosestToPlayer,
    Deployable,
    AreaOfEffect
};
ZOVU_ENUM(WeaponType, None, MeleeAttack, RangeAttack, ActiveBoost, PassiveBoost, SpringBoost, ClosestToPlayer,
          Deployable, AreaOfEffect)

enum class WeaponBoostType : uint8_t { None, Run, Gravity, Invisible };
ZOVU_ENUM(WeaponBoostType, None, Run, Gravity, Invisible)

enum class WeaponDeployType : uint8_t { None, Mantrap };
ZOVU_ENUM(WeaponDeployType, None, Mantrap)

/// The base of what a weapon can do. Times are seconds, here and in the subclasses.
struct WeaponCapabilityConfig : ConfigAsset {
    Fixed64 Cooldown;
};
ZOVU_FIELDS(WeaponCapabilityConfig, Cooldown)

/// One kind of weapon.
struct WeaponSpec : ConfigAsset {
    Fixed64 Id;  ///< by which limited quantities are counted
    // The member has the same name as its type and hides it inside the class, so the type is
    // written with its namespace. The boost and deploy members below do the same.
    simulation::WeaponType WeaponType = simulation::WeaponType::None;
    // Refers to the base class, and `WeaponType` decides which subclass has to stand behind it.
    // `RangeAttack` asks for a `WeaponRangeAttackCapabilityConfig`, and a
    // `WeaponPullRopeCapabilityConfig` will do because it derives from that.
    ConfigRef<WeaponCapabilityConfig> WeaponCapability;
    ConfigRef<EntityTemplate> WeaponCollectibleEntityPrototype;  ///< for the client

    /// Each type needs a capability of its own class, with the assets that the capability names.
    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(WeaponSpec, Id, WeaponType, WeaponCapability, WeaponCollectibleEntityPrototype)

struct WeaponMeleeAttackCapabilityConfig : WeaponCapabilityConfig {
    Fixed64 AttackRadius;
    Fixed64 UpOffset;
    Fixed64 ForwardOffset;
    Fixed64 AttackDuration;
    PhysicsLayerMask AttackLayers;
    Fixed64 Damage;
    Fixed64 KnockbackForce;
    Fixed64 ObjectsPunchForce;
    Fixed64 ScalePerChargePower;
    Fixed64 MaxChargeValue;
    Fixed64 ChargePerSecond;
    Fixed64 ChargeValue_1;
    Fixed64 ChargeValue_2;
    Fixed64 ChargeValue_3;
    Fixed64 ChargeReloadingTime;
};
ZOVU_DERIVED_FIELDS(WeaponMeleeAttackCapabilityConfig, WeaponCapabilityConfig, AttackRadius, UpOffset, ForwardOffset,
                    AttackDuration, AttackLayers, Damage, KnockbackForce, ObjectsPunchForce, ScalePerChargePower,
                    MaxChargeValue, ChargePerSecond, ChargeValue_1, ChargeValue_2, ChargeValue_3, ChargeReloadingTime)

struct WeaponRangeAttackCapabilityConfig : WeaponCapabilityConfig {
    Fixed64 Distance;
    Fixed64 UpOffset;
    Fixed64 ForwardOffset;
    PhysicsLayerMask AttackLayers;
};
ZOVU_DERIVED_FIELDS(WeaponRangeAttackCapabilityConfig, WeaponCapabilityConfig, Distance, UpOffset, ForwardOffset,
                    AttackLayers)

struct WeaponPullRopeCapabilityConfig : WeaponRangeAttackCapabilityConfig {
    Fixed64 Duration;  ///< on a caught character
    // Must be set: a `RangeAttack` weapon with this capability fails validation without it.
    ConfigRef<EntityTemplate> RopeEntityPrototype;
};
ZOVU_DERIVED_FIELDS(WeaponPullRopeCapabilityConfig, WeaponRangeAttackCapabilityConfig, Duration, RopeEntityPrototype)

/// The base of the boosts.
struct WeaponBoostConfig : ConfigAsset {
    // The subclasses do not set the type themselves, so each asset states its own. `None` is
    // accepted with any of them.
    simulation::WeaponBoostType WeaponBoostType = simulation::WeaponBoostType::None;

    /// A type needs the class that holds its values.
    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(WeaponBoostConfig, WeaponBoostType)

struct WeaponRunBoostConfig : WeaponBoostConfig {
    Fixed64 RunMultiplier;
};
ZOVU_DERIVED_FIELDS(WeaponRunBoostConfig, WeaponBoostConfig, RunMultiplier)

struct WeaponGravityBoostConfig : WeaponBoostConfig {
    Fixed64 GravityMultiplier;  ///< the vertical acceleration added in the air
};
ZOVU_DERIVED_FIELDS(WeaponGravityBoostConfig, WeaponBoostConfig, GravityMultiplier)

struct WeaponInvisibleBoostConfig : WeaponBoostConfig {
    Fixed64 Duration;
};
ZOVU_DERIVED_FIELDS(WeaponInvisibleBoostConfig, WeaponBoostConfig, Duration)

struct WeaponBoostCapabilityConfig : WeaponCapabilityConfig {
    // Must be set for `ActiveBoost` and `PassiveBoost` weapons alike. Both use this class, and
    // `WeaponType` alone tells them apart.
    ConfigRef<simulation::WeaponBoostConfig> WeaponBoostConfig;
};
ZOVU_DERIVED_FIELDS(WeaponBoostCapabilityConfig, WeaponCapabilityConfig, WeaponBoostConfig)

struct WeaponClosestToPlayerCapabilityConfig : WeaponCapabilityConfig {
    Fixed64 Distance;  ///< the range of the search
};
ZOVU_DERIVED_FIELDS(WeaponClosestToPlayerCapabilityConfig, WeaponCapabilityConfig, Distance)

struct WeaponBeeCapabilityConfig : WeaponClosestToPlayerCapabilityConfig {
    // Bees have no weapon type of their own: such a weapon is a `ClosestToPlayer` one whose
    // capability is of this class.
    Fixed64 Duration;
    Fixed64 CameraDistance;  ///< of the victim's camera
};
ZOVU_DERIVED_FIELDS(WeaponBeeCapabilityConfig, WeaponClosestToPlayerCapabilityConfig, Duration, CameraDistance)

struct WeaponDeployableCapabilityConfig : WeaponCapabilityConfig {
    // Validation does not read this value; it asks for a trap prototype when the capability's
    // class is `WeaponMantrapCapabilityConfig`.
    simulation::WeaponDeployType WeaponDeployType = simulation::WeaponDeployType::None;
    Fixed64 UpOffset;
    Fixed64 ForwardOffset;
};
ZOVU_DERIVED_FIELDS(WeaponDeployableCapabilityConfig, WeaponCapabilityConfig, WeaponDeployType, UpOffset, ForwardOffset)

struct WeaponMantrapCapabilityConfig : WeaponDeployableCapabilityConfig {
    Fixed64 TrapHoldTime;
    // Must be set, or a `Deployable` weapon with this capability fails validation.
    ConfigRef<EntityTemplate> ArmedMantrap;
};
ZOVU_DERIVED_FIELDS(WeaponMantrapCapabilityConfig, WeaponDeployableCapabilityConfig, TrapHoldTime, ArmedMantrap)

struct WeaponAreaOfEffectCapabilityConfig : WeaponCapabilityConfig {
    Fixed64 Radius;
};
ZOVU_DERIVED_FIELDS(WeaponAreaOfEffectCapabilityConfig, WeaponCapabilityConfig, Radius)

struct WeaponHeadOfMedusaCapabilityConfig : WeaponAreaOfEffectCapabilityConfig {
    // As with the bees, the class makes the difference: the weapon's type is `AreaOfEffect`, which
    // this capability satisfies through its base.
    Fixed64 StoneDuration;
};
ZOVU_DERIVED_FIELDS(WeaponHeadOfMedusaCapabilityConfig, WeaponAreaOfEffectCapabilityConfig, StoneDuration)

struct DefaultWeaponInventoryConfig : ConfigAsset {
    std::vector<ConfigRef<WeaponSpec>> DefaultWeapons;  ///< for slots 1, 2, ...
    std::vector<ConfigRef<WeaponSpec>> DefaultAdminsWeapons;
    // Checked against the number of slots, not against the length of either list.
    uint8_t DefaultWeaponIndex = 0;  ///< the slot equipped at the start, or 0

    /// Neither list may hold more weapons than a character has slots.
    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(DefaultWeaponInventoryConfig, DefaultWeapons, DefaultAdminsWeapons, DefaultWeaponIndex)

/// The dash attack.
struct AttackConfig : ConfigAsset {
    Fixed64 AttackMoveSpeed;
    Fixed64 Duration;
};
ZOVU_FIELDS(AttackConfig, AttackMoveSpeed, Duration)

struct AttackPumpConfig : ConfigAsset {
    // The same six names occur in `WeaponMeleeAttackCapabilityConfig`, but the two structs share
    // no base below `ConfigAsset`, so a field added or changed in one does not reach the other.
    Fixed64 MaxChargeValue;
    Fixed64 ChargePerSecond;
    Fixed64 ChargeValue_1;
    Fixed64 ChargeValue_2;
    Fixed64 ChargeValue_3;
    Fixed64 ChargeReloadingTime;
};
ZOVU_FIELDS(AttackPumpConfig, MaxChargeValue, ChargePerSecond, ChargeValue_1, ChargeValue_2, ChargeValue_3,
            ChargeReloadingTime)

}  // namespace zovu::simulation
