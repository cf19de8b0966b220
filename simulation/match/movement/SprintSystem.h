#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Spends and restores stamina, and leaves the state from which the next move takes its speed.
class SprintSystem final : public FilteredSystem<SprintController, InputHolder> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, SprintController& sprint, InputHolder& input) override;
};

}  // namespace zovu::simulation
