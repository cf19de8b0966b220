#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

/// Keeps a player's change of skin in the join data, where every peer's view reads it.
class PlayerSkinUpdateSystem final : public lockstep::SimSystem {
public:
    void Update(lockstep::SimFrame& frame) override;
};

}  // namespace zovu::simulation
