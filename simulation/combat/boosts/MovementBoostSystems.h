#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::simulation {

/// Adds to the pull on a character in the air: a positive multiplier lightens the fall.
class GravityBoostSystem final : public FilteredSystem<IsGravityBoost, CharacterMover> {
public:
    static void AddGravityBoost(SimFrame& frame, EntityHandle character, Fixed64 multiplier) {
        frame.Add(character, IsGravityBoost{multiplier});
    }
    static void RemoveGravityBoost(SimFrame& frame, EntityHandle character) { frame.Remove<IsGravityBoost>(character); }

private:
    void UpdateEntity(SimFrame& frame, EntityHandle /*character*/, IsGravityBoost& boost,
                      CharacterMover& mover) override {
        if (!mover.Grounded) mover.Velocity.Y += boost.GravityMultiplier * frame.DeltaTime();
    }
};

/// Has no update: `MovementSystem` applies the multiplier where it picks the speed, so it ends with the component.
class RunBoostSystem final : public SignalsOnlySystem {
public:
    static void AddRunBoost(SimFrame& frame, EntityHandle character, Fixed64 multiplier) {
        frame.Add(character, IsRunBoost{multiplier});
    }
    static void RemoveRunBoost(SimFrame& frame, EntityHandle character) { frame.Remove<IsRunBoost>(character); }
};

}  // namespace zovu::simulation
