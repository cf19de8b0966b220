#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "simulation/schema/karts/KartComponents.h"

namespace zovu::client {

/// Steers, springs and spins the wheels of one axle. Its object holds "Left" and "Right", the pivots, and each of them
/// a "Wheel".
class AxleView {
public:
    AxleView(engine::SceneObject& object, const lockstep::SimFrame& frame, const simulation::AxleState& state);

    /// Shows the axle `blend` of the way from its previous state to its current one. A sleeping kart only steers.
    void Update(const simulation::AxleState& previous, const simulation::AxleState& current, float blend,
                bool isAsleep) const;

private:
    void UpdateWheel(engine::SceneObject& pivot, const simulation::WheelState& previous,
                     const simulation::WheelState& current, float blend, bool isAsleep) const;

    engine::SceneObject& leftPivot_;
    engine::SceneObject& rightPivot_;
    float hangingHeight_;  // of a wheel's centre, with its spring let out
};

}  // namespace zovu::client
