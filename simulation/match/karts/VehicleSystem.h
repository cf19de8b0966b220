/*
 * Declares the system that updates each entity holding all five listed components, and that also
 * reacts when a vehicle state is added or a character respawns.
 */
#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Drives every character that is a kart. Its forces act in the next tick's physics step.
class VehicleSystem final
    : public FilteredSystem<VehicleState, EntityTransform, DynamicBody, InputHolder, SprintController>,
      public ComponentAddedSignal<VehicleState>,
      public OnRespawnEntitySignal {
public:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, VehicleState& state, EntityTransform& transform,
                      DynamicBody& body, InputHolder& input, SprintController& sprint) override;
    // Sets up inertia and wheel state, so the config and axle assets must already be assigned in
    // the state.
    void ComponentAdded(SimFrame& frame, EntityHandle entity, VehicleState& state) override;
    // Characters without a vehicle state are left alone.
    void OnRespawnEntity(SimFrame& frame, EntityHandle character) override;
};

}  // namespace zovu::simulation
