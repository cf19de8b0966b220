/*
 * Ties spawning and finishing to the racing mode. The spawn system only answers whether that mode
 * is on, leaving the rest to its base class. The game mode system disables itself in other modes,
 * and otherwise keeps the number of finishers in a singleton in the frame.
 */
#include "simulation/match/karts/RacingSystems.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {

bool RacingPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::Racing;
}

void RacingGameModeSystem::OnInit(SimFrame& frame) {
    if (InitDataOf(frame).GameMode != GameMode::Racing) return frame.DisableSystem(*this);
    frame.GetOrAddSingleton<FinishCounter>();
}

void RacingGameModeSystem::Finished(SimFrame& frame, EntityHandle entity) {
    if (GlobalsOf(frame).GameController.State != GameState::Running) return;

    // Counted before the player check, so a bot that comes in first uses up the win.
    const bool isFirst = frame.GetOrAddSingleton<FinishCounter>().Counter++ <= 0;
    const PlayerSlot player = PlayerOf(frame, entity);
    if (!player) return;
    if (isFirst) return frame.Raise(EventOnGameWin{player});
    frame.Raise(EventOnGameLoose{player});
}

}  // namespace zovu::simulation
