#pragma once

#include <optional>

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::client {

/// The sum of a character's factors for rebirths and for completed collections. Nothing for an entity that is no
/// Steal player, or without a rebirth ladder.
std::optional<float> IncomeMultiplierOf(const lockstep::SimFrame& frame, lockstep::EntityHandle character);

}  // namespace zovu::client
