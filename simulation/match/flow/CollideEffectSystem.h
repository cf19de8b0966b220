#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Tells the view side where something has bumped into an entity that shows it.
class CollideEffectSystem final : public SignalsOnlySystem, public CollisionEnterSignal {
public:
    void CollisionEnter(SimFrame& frame, const CollisionContact& contact) override;
};

}  // namespace zovu::simulation
