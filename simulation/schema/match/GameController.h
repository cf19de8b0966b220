/*
 * Keeps the phase of a match and its clock together in one described struct, which begins in the
 * Start phase.
 */
#pragma once

#include "simulation/schema/Lockstep.h"
#include "simulation/schema/match/GameMode.h"

namespace zovu::simulation {

enum class GameState : int32_t { Start, Starting, Running, Ended };
ZOVU_ENUM(GameState, Start, Starting, Running, Ended)

struct GameController {
    GameState State = GameState::Start;
    Fixed64 GameTimer;  ///< seconds of match time
};
ZOVU_FIELDS(GameController, State, GameTimer)

}  // namespace zovu::simulation
