#pragma once

#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"
#include "tests/platform/lockstep/support/ToyGame.h"

namespace zovu::lockstep {

/// A floor of two-unit tiles, forty units square, with its top at zero.
inline const std::string kTiledFloor = R"({"Box": [2, 1, 2], "Position": [-19, -0.5, -19],
    "Repeat": [{"Count": 20, "Step": [2, 0, 0]}, {"Count": 20, "Step": [0, 0, 2]}]})";

/// What the physics step has signalled.
struct SignalRecord {
    std::vector<std::string> Lines;  ///< Enters and exits, such as "TriggerEnter Gate Ball".
    CollisionContact LastCollision;
    FixedVector3 VelocityAtLastCollision;
};

/// A match in which only physics runs, on a map of these nodes. It has the layers "Default" and "Ghost", which pass
/// through each other.
struct Playground : toy::Match {
    explicit Playground(const std::string& nodes);

    /// The entity of the map node with this name.
    EntityHandle Entity(std::string_view name) const;
    EntityTransform& Pose(std::string_view name) { return Frame.Get<EntityTransform>(Entity(name)); }
    DynamicBody& Body(std::string_view name) { return Frame.Get<DynamicBody>(Entity(name)); }
    ShapeCollider& Collider(std::string_view name) { return Frame.Get<ShapeCollider>(Entity(name)); }

    void Run(int ticks = 1);

    SignalRecord& Signals() { return Context.Extension<SignalRecord>(); }
    std::vector<std::string> TakeSignals() { return std::exchange(Signals().Lines, {}); }
};

}  // namespace zovu::lockstep
