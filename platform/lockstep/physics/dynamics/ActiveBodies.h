#pragma once

#include <algorithm>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/ScratchVector.h"
#include "platform/lockstep/physics/dynamics/ContactSolver.h"

namespace zovu::lockstep {

/// A dynamic body during one step.
struct ActiveBody {
    EntityHandle Entity;
    EntityTransform* Transform = nullptr;
    DynamicBody* Body = nullptr;
    SolverBody Solver;
    Fixed64 Sweep;  ///< The farthest that any part of it is expected to move in this step.

    /// Takes the position and the velocity as they are now.
    void LoadMotion() {
        Solver.Center =
            Body->CenterOfMass == FixedVector3{} ? Transform->Position : Body->WorldCenterOfMass(*Transform);
        Solver.Velocity = {Body->Velocity, Body->AngularVelocity};
    }
    /// Moves the entity as the solver has decided.
    void Advance(Fixed64 deltaTime);
};

/// The frame's bodies that are not kinematic, asleep or awake, by entity index.
class ActiveBodies {
public:
    explicit ActiveBodies(SimFrame& frame);

    /// Turns gravity, drag and what systems have added into velocity.
    void ApplyForces();

    std::span<ActiveBody> All() { return bodies_; }
    /// Null for any other entity.
    ActiveBody* Find(EntityHandle entity) {
        if (!entity) return nullptr;
        const auto found = std::ranges::lower_bound(bodies_, entity, {}, &ActiveBody::Entity);
        return found != bodies_.end() && found->Entity == entity ? &*found : nullptr;
    }

private:
    SimFrame& frame_;
    ScratchVector<ActiveBody> bodies_;
};

}  // namespace zovu::lockstep
