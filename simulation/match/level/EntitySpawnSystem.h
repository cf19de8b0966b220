#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Runs the level's timed spawners. A full one keeps drawing intervals, and tries again after each.
class EntitySpawnSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace zovu::simulation
