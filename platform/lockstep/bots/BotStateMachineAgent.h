#pragma once

#include <array>

#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

struct BotStateMachine;

/// Counting the machine's root.
inline constexpr int kMaxBotStateDepth = 5;

/// Where a bot is in its state machine.
struct BotStateMachineAgent {
    ConfigRef<BotStateMachine> Root;
    uint32_t CurrentState = 0;  ///< the innermost active state, counted from 1; 0 before `Init`
    std::array<Fixed64, kMaxBotStateDepth> StateTimers{};  ///< seconds in each active state, outermost first
};
ZOVU_FIELDS(BotStateMachineAgent, Root, CurrentState, StateTimers)
ZOVU_AUTHORABLE(BotStateMachineAgent, Root)

}  // namespace zovu::lockstep
