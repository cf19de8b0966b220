#pragma once

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/HeapCollections.h"

namespace zovu::lockstep {

/// Lets the physics step move an entity. A kinematic body is left where systems put it, and ignores forces.
struct DynamicBody {
    Fixed64 Mass = 1;
    FixedVector3 CenterOfMass;  ///< In the entity's space.
    FixedVector3 Inertia;       ///< About the entity's axes. While it is zero, the collider's shapes give it.
    Fixed64 GravityScale = 1;
    Fixed64 Drag;                   ///< The share of the velocity that is lost in a second.
    Fixed64 AngularDrag = 0.05_fx;  ///< Also all that stops a ball from rolling.
    bool IsKinematic = false;
    bool FreezeRotation = false;
    bool AllowSleeping = true;

    FixedVector3 Velocity;
    FixedVector3 AngularVelocity;  ///< Radians per second about the world's axes.

    // These act in the next physics step, which clears them.
    FixedVector3 Force;
    FixedVector3 Torque;
    FixedVector3 LinearImpulse;
    FixedVector3 AngularImpulse;

    /// A body sleeps once it has lain still for a while. A force, a velocity or a change around it wakes it.
    bool IsSleeping = false;
    Fixed64 RestTime;

    FixedVector3 WorldCenterOfMass(const EntityTransform& transform) const {
        return transform.TransformPoint(CenterOfMass);
    }

    void AddForce(const FixedVector3& force) { Force += force; }
    void AddTorque(const FixedVector3& torque) { Torque += torque; }
    void AddLinearImpulse(const FixedVector3& impulse) { LinearImpulse += impulse; }
    void AddAngularImpulse(const FixedVector3& impulse) { AngularImpulse += impulse; }

    /// The point is in world space, and the transform is the entity's.
    void AddForceAt(const FixedVector3& force, const FixedVector3& point, const EntityTransform& transform) {
        AddForce(force);
        AddTorque(Cross(point - WorldCenterOfMass(transform), force));
    }
    void AddLinearImpulseAt(const FixedVector3& impulse, const FixedVector3& point, const EntityTransform& transform) {
        AddLinearImpulse(impulse);
        AddAngularImpulse(Cross(point - WorldCenterOfMass(transform), impulse));
    }

    void ResetInertia() { Inertia = {}; }

    void WakeUp() {
        IsSleeping = false;
        RestTime = 0;
    }
};
ZOVU_FIELDS(DynamicBody, Mass, CenterOfMass, Inertia, GravityScale, Drag, AngularDrag, IsKinematic, FreezeRotation,
            AllowSleeping, Velocity, AngularVelocity, Force, Torque, LinearImpulse, AngularImpulse, IsSleeping,
            RestTime)
ZOVU_AUTHORABLE(DynamicBody, Mass, CenterOfMass, Inertia, GravityScale, Drag, AngularDrag, IsKinematic, FreezeRotation,
                AllowSleeping, Velocity, AngularVelocity)
void ReadContent(const ContentValue& content, DynamicBody& body);

/// Keeps the distance between the positions of two entities within bounds. It moves those that are dynamic bodies.
struct DistanceJoint {
    EntityHandle ConnectedEntity;
    Fixed64 MinDistance;
    Fixed64 MaxDistance;
    bool Enabled = true;
};
ZOVU_FIELDS(DistanceJoint, ConnectedEntity, MinDistance, MaxDistance, Enabled)

struct BodyJoints {
    HeapList<DistanceJoint> Joints;
};
ZOVU_FIELDS(BodyJoints, Joints)
ZOVU_AUTHORABLE(BodyJoints, Joints)

}  // namespace zovu::lockstep
