#pragma once

#include "simulation/schema/match/GameController.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Takes a match through its states: waiting for the players, the countdown, the clock and the end.
class GameControllerSystem final : public SimSystem,
                                   public PlayerConnectedSignal,
                                   public PlayerDisconnectedSignal,
                                   public ForceGameEndSignal,
                                   public OnGameEndedSignal {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;

    void PlayerConnected(SimFrame& frame, PlayerSlot player) override;
    void PlayerDisconnected(SimFrame& frame, PlayerSlot player) override;
    void ForceGameEnd(SimFrame& frame) override;
    void OnGameEnded(SimFrame& frame, GameController& gameController) override;
};

}  // namespace zovu::simulation
