#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Does nothing unless the entity is a bot.
ZOVU_SIGNAL(SendAiEvent, EntityHandle entity, FixedString64 eventName);
ZOVU_SIGNAL(SendAiEventToAllBots, FixedString64 eventName);

}  // namespace zovu::simulation
