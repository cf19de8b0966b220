#pragma once

#include "simulation/schema/Globals.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {

/// Whether the character is a thief on the way home.
inline bool CarriesStolenItem(const SimFrame& frame, EntityHandle character) {
    if (GlobalsOf(frame).GameMode != GameMode::Steal) return false;
    const auto* player = frame.Find<StealPlayerComponent>(character);
    return player && player->StolenItemRef;
}

}  // namespace zovu::simulation
