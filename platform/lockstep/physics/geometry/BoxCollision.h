#pragma once

#include "platform/lockstep/physics/geometry/Manifold.h"

namespace zovu::lockstep {

/// Collides two boxes by their axis of greatest separation. A face of the second box wins a near tie.
Manifold CollideBoxes(const PlacedShape& first, const PlacedShape& second, Fixed64 margin);

}  // namespace zovu::lockstep
