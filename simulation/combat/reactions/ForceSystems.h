#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"

namespace zovu::simulation {

/// Lets a character shove the bodies that it walks into, and applies pending pushes.
class ForceApplicationSystem final : public FilteredSystem<AdditionalForce, ForceReceiver, DynamicBody>,
                                     public CollisionStaySignal {
public:
    void CollisionStay(SimFrame& frame, const CollisionContact& contact) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, AdditionalForce& force, ForceReceiver& receiver,
                      DynamicBody& body) override;
};

/// Applies the first impulse that an entity was given since the last tick.
class ImpulseApplicationSystem final : public FilteredSystem<AdditionalImpulse, ForceReceiver, DynamicBody>,
                                       public AddImpulseSignal {
public:
    void AddImpulse(SimFrame& frame, EntityHandle entity, Fixed64 impulseAmount, FixedVector3 direction,
                    FixedVector3 localPoint) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, AdditionalImpulse& impulse, ForceReceiver& receiver,
                      DynamicBody& body) override;
};

}  // namespace zovu::simulation
