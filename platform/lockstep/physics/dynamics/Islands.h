#pragma once

#include "platform/lockstep/physics/dynamics/ContactSearch.h"

namespace zovu::lockstep {

/// Groups the bodies that contacts and joints connect, and solves and moves each group on its own. A group sleeps and
/// wakes as one.
void SolveIslands(SimFrame& frame, ActiveBodies& bodies, Contacts& contacts);

}  // namespace zovu::lockstep
