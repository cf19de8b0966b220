#pragma once

#include "platform/lockstep/frame/RuntimeConfig.h"
#include "platform/lockstep/frame/systems/SystemList.h"

namespace zovu::simulation {

struct SystemSetup {
    /// The same list for every mode: a system of another mode switches itself off at set-up.
    static lockstep::SystemArray CreateSystems(const lockstep::RuntimeConfig& config,
                                               const lockstep::SimulationConfig& settings);
};

}  // namespace zovu::simulation
