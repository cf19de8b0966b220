#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Runs the small timers that live in components: attack animations, spawners and hazards.
class TimeLapsedSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace zovu::simulation
