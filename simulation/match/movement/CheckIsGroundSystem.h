#pragma once

#include "platform/lockstep/bots/NavPathfinder.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Has a navigation agent plan its path again when it lands.
class CheckIsGroundSystem final : public FilteredSystem<NavPathfinder, CharacterMover, CheckIsGround> {
    void UpdateEntity(SimFrame&, EntityHandle, NavPathfinder& agent, CharacterMover& mover,
                      CheckIsGround& check) override {
        if (mover.Grounded && !check.IsGround) agent.ForceRepath();
        check.IsGround = mover.Grounded;
    }
};

}  // namespace zovu::simulation
