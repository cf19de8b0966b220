#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Destroys the character of a player who has gone.
class DisconnectSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace zovu::simulation
