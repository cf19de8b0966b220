#pragma once

#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Sends a random item down the path at each interval, and now and then a guaranteed legendary or mythic one.
class StealItemSpawnSystem final : public StealSystem<SimSystem> {
public:
    void Update(SimFrame& frame) override;

protected:
    void OnStealInit(SimFrame& frame) override;

private:
    const PlunderpopSpawnConfig* catalogue_ = nullptr;
};

}  // namespace zovu::simulation
