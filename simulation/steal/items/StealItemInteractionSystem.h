#pragma once

#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Judges the commands to buy, sell and steal an item. It moves no cash: the clients book that from the events.
class StealItemInteractionSystem final : public StealSystem<FilteredSystem<PlayerLink, StealPlayerBaseComponent>> {
protected:
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link, StealPlayerBaseComponent&) override;
};

}  // namespace zovu::simulation
