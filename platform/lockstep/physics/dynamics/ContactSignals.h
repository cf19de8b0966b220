#pragma once

#include "platform/lockstep/physics/dynamics/ContactSearch.h"

namespace zovu::lockstep {

// Each compares the pairs that touch now with those in the state, and leaves the present ones there.

void RaiseCollisionSignals(SimFrame& frame, PhysicsState& state, const Contacts& contacts);
void RaiseTriggerSignals(SimFrame& frame, PhysicsState& state);

}  // namespace zovu::lockstep
