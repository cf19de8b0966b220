#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/movement/InputHolder.h"

namespace zovu::simulation {

/// Hands each player's controls to the character, from where on players and bots are moved alike.
class PlayerInputSystem final : public FilteredSystem<PlayerLink, InputHolder, WeaponInventory> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerLink& link, InputHolder& holder,
                      WeaponInventory&) override;
};

}  // namespace zovu::simulation
