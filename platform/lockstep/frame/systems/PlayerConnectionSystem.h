#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::lockstep {

/// Raises `PlayerConnected`, `PlayerDisconnected` and `PlayerDataSet` from what the tick says about each slot.
class PlayerConnectionSystem final : public SimSystem {
public:
    void Update(SimFrame& frame) override;
};

}  // namespace zovu::lockstep
