#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/match/movement/CharacterContacts.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Moves every character once a tick: as its `InputHolder` asks, unless something else has hold of it.
class MovementSystem final
    : public FilteredSystem<PlayerPlatformController, CharacterMover, EntityTransform, InputHolder> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller, CharacterMover& mover,
                      EntityTransform& transform, InputHolder& input) override;

    CharacterContacts contacts_;
};

}  // namespace zovu::simulation
