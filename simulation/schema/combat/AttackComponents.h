#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct WeaponMeleeAttackCapabilityConfig;

/// A melee charge in progress. Rates and thresholds are copied from the weapon's capability.
struct WeaponAccumulateCharge {
    int32_t ChargeLevel = 0;
    Fixed64 ChargePerSecond;
    Fixed64 ChargeReloadingTime;
    Fixed64 ChargeValue;
    Fixed64 ChargeValue_1;
    Fixed64 ChargeValue_2;
    Fixed64 ChargeValue_3;
    Fixed64 MaxChargeValue;
    Fixed64 ReloadTimer;
};
ZOVU_FIELDS(WeaponAccumulateCharge, ChargeLevel, ChargePerSecond, ChargeReloadingTime, ChargeValue, ChargeValue_1,
            ChargeValue_2, ChargeValue_3, MaxChargeValue, ReloadTimer)
ZOVU_AUTHORABLE(WeaponAccumulateCharge)

/// A melee attack that waits for the button's release.
struct MeleeAttackRequest {
    ConfigRef<simulation::WeaponMeleeAttackCapabilityConfig> WeaponMeleeAttackCapabilityConfig;
    EntityHandle WeaponEntity;
};
ZOVU_FIELDS(MeleeAttackRequest, WeaponMeleeAttackCapabilityConfig, WeaponEntity)
ZOVU_AUTHORABLE(MeleeAttackRequest, WeaponMeleeAttackCapabilityConfig, WeaponEntity)

/// A swing in progress.
struct IsMeleeAttack {
    int32_t ChargeLevel = 0;
    HeapList<EntityHandle> Hits;  ///< already examined by this swing
    ConfigRef<simulation::WeaponMeleeAttackCapabilityConfig> WeaponMeleeAttackCapabilityConfig;
    Fixed64 AttackTime;  ///< seconds left
};
ZOVU_FIELDS(IsMeleeAttack, ChargeLevel, Hits, WeaponMeleeAttackCapabilityConfig, AttackTime)

/// A dash attack.
struct IsAttack {
    int32_t ChargeLevel = 0;
    HeapList<EntityHandle> Hits;
    Fixed64 AttackTime;
};
ZOVU_FIELDS(IsAttack, ChargeLevel, Hits, AttackTime)

struct AttackPump {
    int32_t ChargeLevel = 0;
    Fixed64 ChargeValue;
    Fixed64 ReloadTimer;
};
ZOVU_FIELDS(AttackPump, ChargeLevel, ChargeValue, ReloadTimer)
ZOVU_AUTHORABLE(AttackPump)

struct RangeAttackRequest {};
ZOVU_FIELDS(RangeAttackRequest)
ZOVU_AUTHORABLE(RangeAttackRequest)

}  // namespace zovu::simulation
