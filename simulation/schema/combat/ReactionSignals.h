/*
 * Declares the signals for stuns, ragdolls and impulses; each names the affected entity first and
 * the values that go with it after.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

ZOVU_SIGNAL(AddStun, EntityHandle stunEntity, FixedVector3 punchForce);
ZOVU_SIGNAL(AddStunLevel, EntityHandle stunEntity, int32_t additionalLevels, FixedVector3 punchForce);
ZOVU_SIGNAL(AddStunWithDuration, EntityHandle stunEntity, FixedVector3 punchForce, Fixed64 duration);
ZOVU_SIGNAL(ReduceStunDuration, EntityHandle stunEntity, Fixed64 duration);
ZOVU_SIGNAL(OnEntityStun, EntityHandle entity);
ZOVU_SIGNAL(ActivateRagdoll, EntityHandle entity, FixedVector3 punchForce);
ZOVU_SIGNAL(DeactivateRagdoll, EntityHandle entity);
// The last three arguments match the fields of `AdditionalImpulse` in type and order.
ZOVU_SIGNAL(AddImpulse, EntityHandle entity, Fixed64 impulseAmount, FixedVector3 direction, FixedVector3 localPoint);

}  // namespace zovu::simulation
