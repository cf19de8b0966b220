#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

enum class GameMode : int32_t {
    Zovu = 0,
    Wobblerun = 10,
    Soccer = 20,
    FallingFloor = 30,
    Hockey = 40,
    KingOfTheHill = 50,
    Racing = 60,
    Steal = 70
};
ZOVU_ENUM(GameMode, Zovu, Wobblerun, Soccer, FallingFloor, Hockey, KingOfTheHill, Racing, Steal)

enum class GameState : int32_t { Start, Starting, Running, Ended };
ZOVU_ENUM(GameState, Start, Starting, Running, Ended)

struct GameController {
    GameState State = GameState::Start;
    Fixed64 GameTimer;  ///< seconds of match time
};
ZOVU_FIELDS(GameController, State, GameTimer)

}  // namespace zovu::simulation
