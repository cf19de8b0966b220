#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/ReactionComponents.h"

namespace zovu::simulation {

/// Applies the damage that has been queued since the last tick, and declares a death when health runs out.
class HealthSystem final : public FilteredSystem<Health> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Health& health) override;
};

}  // namespace zovu::simulation
