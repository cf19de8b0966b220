#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

ZOVU_SIGNAL(SendAiEventToAllBots, FixedString64 eventName);

}  // namespace zovu::simulation
