/*
 * Two signals of the king-of-the-hill mode, each about one entity, the first with its points.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

ZOVU_SIGNAL(OnKingOfTheHillPointsChanged, EntityHandle entity, uint32_t points);
ZOVU_SIGNAL(BlockKingRingPosition, EntityHandle entity);

}  // namespace zovu::simulation
