#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct Plunderpop;

/// The steps of an item's life.
namespace StealSlotItemHelper {

EntityHandle SpawnItem(SimFrame& frame, const Plunderpop& entry);
/// What the item is; null for any other entity.
const Plunderpop* EntryOf(const SimFrame& frame, EntityHandle item);

/// Puts the item at the start of the path, facing along it.
void SetStartPoint(SimFrame& frame, EntityHandle item);
/// Sends it, for sale, to the end of the path.
void SetWalkingState(SimFrame& frame, EntityHandle item);
/// Sends it to the base of its buyer, who must have one.
void SetPurchaseState(SimFrame& frame, EntityHandle item, EntityHandle buyer);
/// Tells the systems and then the clients that it has reached its owner's base.
void AnnounceArrival(SimFrame& frame, EntityHandle item);
/// Stands it in a slot.
void SetBaseSlotState(SimFrame& frame, EntityHandle item, EntityHandle base, uint8_t slot, EntityHandle owner);

/// Puts it into the thief's hands. It keeps its slot until it is delivered.
void SetStealState(SimFrame& frame, EntityHandle item, EntityHandle thief);
/// Sends what the character carries, if anything, back to its slot. An item that has lost its owner is destroyed.
void ResetStolenItem(SimFrame& frame, EntityHandle thief);

void SetOwner(SimFrame& frame, EntityHandle item, EntityHandle owner);

}  // namespace StealSlotItemHelper

}  // namespace zovu::simulation
