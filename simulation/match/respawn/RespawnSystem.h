#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Puts the characters that ask for it back at their `RespawnPosition`, healed and still.
class RespawnSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace zovu::simulation
