#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "platform/lockstep/math/FixedVector3.h"

namespace zovu::lockstep {

struct StaticCollider;

/// A trigger, which is an entity or a static collider, and a visitor: an entity with a solid collider and either a
/// `DynamicBody`, kinematic or not, or a `CharacterMover`.
struct TriggerContact {
    EntityHandle Trigger;
    const StaticCollider* StaticTrigger = nullptr;
    EntityHandle Other;
};

/// A solid contact of which at least one side is a dynamic body. Between two entities each signal is raised twice,
/// once with either of them first.
struct CollisionContact {
    EntityHandle Entity;
    EntityHandle Other;  ///< None against a static collider.
    const StaticCollider* Static = nullptr;
    FixedVector3 Normal;  ///< From the other toward the entity. Zero on exit.
    FixedVector3 Point;   ///< The average of the contact points. Zero on exit.
};

// Within a step all exits come first. A stay follows its enter in the same tick. An exit is also raised when a side
// has been switched off or destroyed, so its entities may no longer exist.

ZOVU_SIGNAL(TriggerEnter, const TriggerContact& contact);
ZOVU_SIGNAL(TriggerStay, const TriggerContact& contact);
ZOVU_SIGNAL(TriggerExit, const TriggerContact& contact);

// These come before the contact is solved, so the bodies still have the velocities with which they meet.

ZOVU_SIGNAL(CollisionEnter, const CollisionContact& contact);
ZOVU_SIGNAL(CollisionStay, const CollisionContact& contact);
ZOVU_SIGNAL(CollisionExit, const CollisionContact& contact);

}  // namespace zovu::lockstep
