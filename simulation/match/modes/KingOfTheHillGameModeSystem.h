#pragma once

#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/modes/ModeSignals.h"

namespace zovu::simulation {

/// The first to reach the winning points ends the match. Whoever has the most at the end wins, the first among equals.
class KingOfTheHillGameModeSystem final : public SignalsOnlySystem,
                                          public OnGameStartedSignal,
                                          public OnKingOfTheHillPointsChangedSignal,
                                          public OnGameEndedSignal {
public:
    void OnInit(SimFrame& frame) override;
    void OnGameStarted(SimFrame& frame, GameController& gameController) override;
    void OnKingOfTheHillPointsChanged(SimFrame& frame, EntityHandle entity, uint32_t points) override;
    void OnGameEnded(SimFrame& frame, GameController& gameController) override;
};

}  // namespace zovu::simulation
