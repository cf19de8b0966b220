#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct ForceApplicatorConfig;

/// One queued hit.
struct Damage {
    EntityHandle Origin;
    EntityHandle Target;
    Fixed64 Amount;
};
ZOVU_FIELDS(Damage, Origin, Target, Amount)

struct Health {
    HeapList<Damage> DamageToAbsorb;  ///< consumed on every tick
    Fixed64 Amount;                   ///< dead at 0 or less
};
ZOVU_FIELDS(Health, DamageToAbsorb, Amount)
ZOVU_AUTHORABLE(Health, DamageToAbsorb, Amount)

struct Stunable {
    int32_t StunLevel = 0;         ///< gathered from hits
    Fixed64 ReduceStunLevelTimer;  ///< seconds until a level decays
};
ZOVU_FIELDS(Stunable, StunLevel, ReduceStunLevelTimer)
ZOVU_AUTHORABLE(Stunable)

struct IsStun {
    Fixed64 Timer;           ///< seconds left
    FixedVector3 Direction;  ///< of a light stun's slide; zero for a full stun
};
ZOVU_FIELDS(IsStun, Timer, Direction)

struct RagdollReceiver {
    Fixed64 ForceLimit;  ///< the largest punch handed to the body
};
ZOVU_FIELDS(RagdollReceiver, ForceLimit)
ZOVU_AUTHORABLE(RagdollReceiver, ForceLimit)

struct IsRagdoll {
    FixedString32 DefaultLayer;  ///< the collider's layer before, and again afterwards
};
ZOVU_FIELDS(IsRagdoll, DefaultLayer)

/// On a character that pushes the bodies it touches.
struct ForceApplicator {
    ConfigRef<ForceApplicatorConfig> Config;
};
ZOVU_FIELDS(ForceApplicator, Config)
ZOVU_AUTHORABLE(ForceApplicator, Config)

/// On an entity that pushes and impulses may move.
struct ForceReceiver {
    bool IgnoreY = false;  ///< an impulse's point is taken at height 0
    Fixed64 ForceLimit;
};
ZOVU_FIELDS(ForceReceiver, IgnoreY, ForceLimit)
ZOVU_AUTHORABLE(ForceReceiver, IgnoreY, ForceLimit)

/// One pending push. The point is relative to the entity's position, in world axes.
struct AdditionalForce {
    Fixed64 Force;
    FixedVector3 Direction;
    FixedVector3 LocalPoint;
};
ZOVU_FIELDS(AdditionalForce, Force, Direction, LocalPoint)

/// One pending impulse. The point is relative to the entity's position, in world axes.
struct AdditionalImpulse {
    Fixed64 ImpulseAmount;
    FixedVector3 Direction;
    FixedVector3 LocalPoint;
};
ZOVU_FIELDS(AdditionalImpulse, ImpulseAmount, Direction, LocalPoint)

struct Knockable {};
ZOVU_FIELDS(Knockable)
ZOVU_AUTHORABLE(Knockable)

/// The dummy that the tutorial asks the player to stun.
struct IsAttackTutorialBot {};
ZOVU_FIELDS(IsAttackTutorialBot)
ZOVU_AUTHORABLE(IsAttackTutorialBot)

}  // namespace zovu::simulation
