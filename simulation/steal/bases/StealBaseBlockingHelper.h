#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// The laser lock of a base.
namespace StealBaseBlockingHelper {

/// Starts a lock or reports why not. The first one, on joining, has its own length and does not notify the player.
void TryActivateBlocking(SimFrame& frame, EntityHandle base, EntityHandle character, bool isFirstBlock);
void DeactivateBlocking(SimFrame& frame, EntityHandle base, EntityHandle character);

/// One tick of the lock's countdown.
void ProcessBlockingTimer(SimFrame& frame, EntityHandle base);
/// One tick of the cool-down after a base was forced open.
void ProcessForceUnblockingTimer(SimFrame& frame, EntityHandle base);

}  // namespace StealBaseBlockingHelper

}  // namespace zovu::simulation
