#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// The character that the player steers, or none.
EntityHandle CharacterOf(const SimFrame& frame, PlayerSlot player);

/// The player who steers the character; none for a bot or any other entity.
PlayerSlot PlayerOf(const SimFrame& frame, EntityHandle character);

/// The nearest player's character other than this one that is nearer than the range, or none. The first wins a tie.
EntityHandle ClosestOtherPlayer(const SimFrame& frame, EntityHandle character, Fixed64 range);

bool IsDead(const SimFrame& frame, EntityHandle entity);

bool IsCarryingStolenItem(const SimFrame& frame, EntityHandle character);

/// Marks the entity as dead and announces it. Does nothing to one that is dead already, or cannot die.
void Kill(SimFrame& frame, EntityHandle entity);

}  // namespace zovu::simulation
