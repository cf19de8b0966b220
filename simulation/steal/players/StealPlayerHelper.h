#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct StealRebirthConfig;

namespace StealPlayerHelper {

/// The base that the character owns now, or none. A character outlasts its player by some ticks and keeps its
/// `BaseRef` meanwhile, although the base may be someone else's by then.
EntityHandle OwnedBase(const SimFrame& frame, EntityHandle character);

/// The item that the character carries off, or none.
EntityHandle CarriedItem(const SimFrame& frame, EntityHandle character);

uint8_t RebirthCountOf(const SimFrame& frame, EntityHandle character);

/// The slots unlocked at this rebirth count, and the one that the character may have bought.
int SlotCountAt(const SimFrame& frame, EntityHandle character, uint8_t rebirthCount);

/// The rebirth ladder. Logs an error and gives null if the map has none.
const StealRebirthConfig* RequireRebirthConfig(const SimFrame& frame);

/// Whether the item is within the character's reach.
bool IsDistanceValid(const SimFrame& frame, EntityHandle character, EntityHandle item);

/// Forgets what a leaving player brought, and raises `OnStealPlayerDisconnected`.
void ClearPlayerData(SimFrame& frame, EntityHandle character);

}  // namespace StealPlayerHelper

}  // namespace zovu::simulation
