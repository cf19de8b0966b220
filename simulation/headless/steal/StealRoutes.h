#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Where to head on the way to a goal at ground level: the goal if it is in sight, and else through the doors of the
/// bases and across the open ground between them. Lasers are not looked for.
FixedVector3 NextWaypoint(const SimFrame& frame, const FixedVector3& position, const FixedVector3& goal);

}  // namespace zovu::simulation
