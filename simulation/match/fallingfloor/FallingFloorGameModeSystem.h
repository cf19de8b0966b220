#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Whoever dies has lost, and the last player alive wins once no bot is left.
class FallingFloorGameModeSystem final : public SignalsOnlySystem,
                                         public OnEntityDeathSignal,
                                         public OnGameEndedSignal {
public:
    void OnInit(SimFrame& frame) override;
    void OnDisabled(SimFrame& frame) override;
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override;
    void OnGameEnded(SimFrame& frame, GameController& gameController) override;
};

}  // namespace zovu::simulation
