#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Counts goals, in any state of the match. When time is up the team with more points wins; a tie is a loss for all.
class SoccerGameModeSystem : public SignalsOnlySystem, public TriggerEnterSignal, public OnGameEndedSignal {
public:
    explicit SoccerGameModeSystem(GameMode mode = GameMode::Soccer) : mode_(mode) {}

    void OnInit(SimFrame& frame) override;
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    void OnGameEnded(SimFrame& frame, GameController& gameController) override;

private:
    GameMode mode_;
};

class HockeyGameModeSystem final : public SoccerGameModeSystem {
public:
    HockeyGameModeSystem() : SoccerGameModeSystem(GameMode::Hockey) {}
};

}  // namespace zovu::simulation
