#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/match/fallingfloor/FallingFloorPlayerSpawnSystem.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

class RacingPlayerSpawnSystem final : public FallingFloorPlayerSpawnSystem {
protected:
    bool IsActiveGameMode(const SimFrame& frame) const override;
};

/// The first over the line wins, bot or player, and every later finisher loses. Only the timer ends the match.
class RacingGameModeSystem final : public SignalsOnlySystem, public FinishedSignal {
public:
    void OnInit(SimFrame& frame) override;
    void Finished(SimFrame& frame, EntityHandle entity) override;
};

}  // namespace zovu::simulation
