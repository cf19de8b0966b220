#pragma once

#include "platform/lockstep/frame/SimSchema.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// All that the framework knows of Zovu: its types, its input and its systems.
const SimSchema& GameSchema();

namespace FrameEvents {

inline constexpr int kEventTypeCount = 110;

/// Throws `std::out_of_range` for an id that no kind has.
const TypeInfo& GetEventType(int eventId);
/// -1 for a kind that has no parent.
int GetParentEventID(int eventId);

}  // namespace FrameEvents

}  // namespace zovu::simulation
