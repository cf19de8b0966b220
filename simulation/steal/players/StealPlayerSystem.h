#pragma once

#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Carries out what a client reports of its own economy: its cash, and what it has bought in the shop.
class StealPlayerSystem final
    : public StealSystem<FilteredSystem<PlayerLink, StealPlayerProgressionComponent, StealPlayerBaseComponent>> {
protected:
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link,
                      StealPlayerProgressionComponent& progression, StealPlayerBaseComponent&) override;
};

}  // namespace zovu::simulation
