#pragma once

#include "simulation/schema/bots/BotSignals.h"

namespace zovu::simulation {

/// Runs every bot's state machine. What a bot writes into its `InputHolder` moves it on the next tick.
class AISystem final : public SimSystem, public SendAiEventSignal, public SendAiEventToAllBotsSignal {
public:
    void Update(SimFrame& frame) override;
    void SendAiEvent(SimFrame& frame, EntityHandle entity, FixedString64 eventName) override;
    void SendAiEventToAllBots(SimFrame& frame, FixedString64 eventName) override;
};

}  // namespace zovu::simulation
