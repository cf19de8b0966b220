#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct WeaponBeeCapabilityConfig;
struct WeaponBoostCapabilityConfig;
struct WeaponHeadOfMedusaCapabilityConfig;
struct WeaponMantrapCapabilityConfig;
struct WeaponPullRopeCapabilityConfig;

// Every `Timer` here is the seconds that are left.

struct IsRunBoost {
    Fixed64 RunMultiplier;
};
ZOVU_FIELDS(IsRunBoost, RunMultiplier)
ZOVU_AUTHORABLE(IsRunBoost, RunMultiplier)

struct IsGravityBoost {
    Fixed64 GravityMultiplier;
};
ZOVU_FIELDS(IsGravityBoost, GravityMultiplier)
ZOVU_AUTHORABLE(IsGravityBoost, GravityMultiplier)

struct IsInvisible {
    Fixed64 Timer;
    Fixed64 TotalDuration;
};
ZOVU_FIELDS(IsInvisible, Timer, TotalDuration)
ZOVU_AUTHORABLE(IsInvisible, Timer, TotalDuration)

struct StartWeaponBoostRequest {
    ConfigRef<simulation::WeaponBoostCapabilityConfig> WeaponBoostCapabilityConfig;
};
ZOVU_FIELDS(StartWeaponBoostRequest, WeaponBoostCapabilityConfig)
ZOVU_AUTHORABLE(StartWeaponBoostRequest, WeaponBoostCapabilityConfig)

/// Present while a weapon that picks its own target is in hand.
struct IsSearchingClosestToPlayer {
    EntityHandle ClosestEntity;
    EntityHandle PlayerEntity;
    Fixed64 Distance;  ///< the range of the search
};
ZOVU_FIELDS(IsSearchingClosestToPlayer, ClosestEntity, PlayerEntity, Distance)
ZOVU_AUTHORABLE(IsSearchingClosestToPlayer, ClosestEntity, PlayerEntity, Distance)

/// Present while an area weapon is in hand, so that the client draws its radius.
struct IsAreaOfEffectRadiusVisibility {
    EntityHandle PlayerEntity;
    Fixed64 Radius;
};
ZOVU_FIELDS(IsAreaOfEffectRadiusVisibility, PlayerEntity, Radius)
ZOVU_AUTHORABLE(IsAreaOfEffectRadiusVisibility, PlayerEntity, Radius)

/// On the victim of a bee swarm.
struct BeeDebuff {
    ConfigRef<simulation::WeaponBeeCapabilityConfig> WeaponBeeCapabilityConfig;
    EntityHandle Entity;
    Fixed64 CameraDistance;
    Fixed64 Timer;
};
ZOVU_FIELDS(BeeDebuff, WeaponBeeCapabilityConfig, Entity, CameraDistance, Timer)
ZOVU_AUTHORABLE(BeeDebuff, WeaponBeeCapabilityConfig, Entity, CameraDistance, Timer)

/// On a victim that is turned to stone.
struct HeadOfMedusaDebuff {
    ConfigRef<simulation::WeaponHeadOfMedusaCapabilityConfig> WeaponHeadOfMedusaCapabilityConfig;
    EntityHandle Entity;
    Fixed64 Timer;
};
ZOVU_FIELDS(HeadOfMedusaDebuff, WeaponHeadOfMedusaCapabilityConfig, Entity, Timer)
ZOVU_AUTHORABLE(HeadOfMedusaDebuff, WeaponHeadOfMedusaCapabilityConfig, Entity, Timer)

/// On a rope's own entity.
struct PullRope {
    bool IsHitTarget = false;
    ConfigRef<simulation::WeaponPullRopeCapabilityConfig> WeaponPullRopeCapabilityConfig;
    EntityHandle Owner;
    EntityHandle Target;  ///< none after a miss
    Fixed64 Distance;     ///< the slack length
    Fixed64 Timer;
    FixedVector3 OwnerAnchor;
    FixedVector3 TargetAnchor;
};
ZOVU_FIELDS(PullRope, IsHitTarget, WeaponPullRopeCapabilityConfig, Owner, Target, Distance, Timer, OwnerAnchor,
            TargetAnchor)
ZOVU_AUTHORABLE(PullRope, IsHitTarget, WeaponPullRopeCapabilityConfig, Owner, Target, Distance, Timer, OwnerAnchor,
                TargetAnchor)

/// On a deployed trap.
struct Mantrap {
    bool IsHitTarget = false;  ///< it has sprung
    ConfigRef<simulation::WeaponMantrapCapabilityConfig> WeaponMantrapCapabilityConfig;
    EntityHandle Owner;
    EntityHandle Victim;
    Fixed64 Timer;
    Fixed64 WeaponId;  ///< whose limited count is given back when the trap goes
};
ZOVU_FIELDS(Mantrap, IsHitTarget, WeaponMantrapCapabilityConfig, Owner, Victim, Timer, WeaponId)
ZOVU_AUTHORABLE(Mantrap, IsHitTarget, WeaponMantrapCapabilityConfig, Owner, Victim, Timer, WeaponId)

}  // namespace zovu::simulation
