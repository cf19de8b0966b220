#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Tells the view side of falls, landings and emotes, until the match ends.
class CharacterEventsSystem final : public FilteredSystem<CharacterEventsController, CharacterMover> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, CharacterEventsController& events,
                      CharacterMover& mover) override;
};

}  // namespace zovu::simulation
