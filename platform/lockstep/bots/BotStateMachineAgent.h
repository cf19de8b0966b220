#pragma once

#include "platform/lockstep/bots/BotStateMachine.h"

namespace zovu::lockstep {

/// Marks a bot.
struct BotStateMachineAgent {
    ConfigRef<BotStateMachine> Root;
};
ZOVU_FIELDS(BotStateMachineAgent, Root)
ZOVU_AUTHORABLE(BotStateMachineAgent, Root)

}  // namespace zovu::lockstep
