#pragma once

#include "platform/lockstep/physics/PhysicsState.h"
#include "platform/lockstep/physics/dynamics/ActiveBodies.h"

namespace zovu::lockstep {

/// Two shapes that touch or may do so within this step. The first belongs to a dynamic body.
struct Contact {
    ContactRecord Record;
    Manifold Patch;
    ActiveBody* First = nullptr;
    ActiveBody* Second = nullptr;  ///< Null unless it is a dynamic body too.
    Motion SurfaceVelocity;        ///< Of a kinematic second, about its position.
    Fixed64 Friction;
    Fixed64 Restitution;
    Fixed64 Closest;  ///< The least separation of its own points.
    /// A box's contacts with flush boxes of the map that it meets on one plane are solved as one patch, which the first
    /// of them holds; each keeps its record, its touch and its signals.
    int JoinedInto = -1;  ///< The contact whose patch holds this one's points, if another's does.
    bool HasJoinedPatch = false;
    FixedVector3 Middle;      ///< Of its own points, where a contact with a joined patch is touched.
    bool IsTouching = false;  ///< Now, or by the end of the step.
};

using Contacts = ScratchVector<Contact>;

/// In the order of their pairs.
Contacts FindContacts(const SimFrame& frame, ActiveBodies& bodies);

/// Gives the contacts what the last step left for them, and wakes the bodies whose surroundings have changed.
void RecallContacts(const SimFrame& frame, const PhysicsState& state, ActiveBodies& bodies, Contacts& contacts);
void RememberContacts(SimFrame& frame, PhysicsState& state, const Contacts& contacts);

}  // namespace zovu::lockstep
