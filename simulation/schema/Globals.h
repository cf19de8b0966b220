#pragma once

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/Input.h"
#include "simulation/schema/match/GameController.h"

namespace zovu::simulation {

/// The state of a match that belongs to no entity.
struct _globals_ {
    simulation::GameMode GameMode = simulation::GameMode::Zovu;  ///< copied from the map by `GameControllerSystem`
    int32_t BotsCount = 0;                                       ///< created so far
    int32_t ReplacedPlayersCount = 0;                            ///< players who left and were replaced by bots
    HeapDictionary<int32_t, bool> ReadyPlayers;                  ///< by player index
    ConfigRef<SceneMap> Map;
    PlayerBits PlayerLastConnectionState;
    Fixed64 DeltaTime;
    Fixed64 DisconnectTime;
    Fixed64 StartTimer;  ///< seconds of countdown left
    uint64_t NavMeshRegions = 0;
    simulation::GameController GameController;
    SimRandom RngSession;
    std::array<Input, kMaxPlayers> _input_{};
    SystemBits Systems;
};
ZOVU_FIELDS(_globals_, GameMode, BotsCount, ReplacedPlayersCount, ReadyPlayers, Map, PlayerLastConnectionState,
            DeltaTime, DisconnectTime, StartTimer, NavMeshRegions, GameController, RngSession, _input_, Systems)

inline _globals_& GlobalsOf(SimFrame& frame) {
    return frame.Globals<_globals_>();
}
inline const _globals_& GlobalsOf(const SimFrame& frame) {
    return frame.Globals<_globals_>();
}

/// Stores this tick's controls and notes which buttons changed. Both throw `SimError` for no player.
void SetPlayerInput(SimFrame& frame, PlayerSlot player, const Input& input);
const Input& GetPlayerInput(const SimFrame& frame, PlayerSlot player);

}  // namespace zovu::simulation
