#pragma once

#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Creates the map's bots at set-up, and fills the free places of the start grids at the countdown.
class BotsSpawnSystem final : public SignalsOnlySystem, public OnGameStartingSignal, public OnGameStartedSignal {
public:
    void OnInit(SimFrame& frame) override;
    void OnGameStarting(SimFrame& frame, GameController& gameController) override;
    /// Lets go of the bots that have hung in the air through the countdown.
    void OnGameStarted(SimFrame& frame, GameController& gameController) override;
};

}  // namespace zovu::simulation
