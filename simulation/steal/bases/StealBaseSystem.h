#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Prepares the bases and hands them out, runs their locks, and takes in what a thief brings home.
class StealBaseSystem final : public StealSystem<FilteredSystem<StealBaseComponent>>,
                              public OnPlayerCharacterCreatedSignal,
                              public OnStealPlayerDisconnectedSignal,
                              public TriggerEnterSignal {
public:
    void OnPlayerCharacterCreated(SimFrame& frame, EntityHandle character) override;
    void OnStealPlayerDisconnected(SimFrame& frame, EntityHandle character) override;
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;

protected:
    void OnStealInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, StealBaseComponent& base) override;
};

}  // namespace zovu::simulation
