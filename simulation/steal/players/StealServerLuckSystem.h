#pragma once

#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Counts down the luck that any player buys for all. When the time is up, all its levels end together.
class StealServerLuckSystem final : public StealSystem<SimSystem> {
public:
    void Update(SimFrame& frame) override;

protected:
    void OnStealInit(SimFrame& frame) override;
};

}  // namespace zovu::simulation
