/*
 * Numbers the game modes explicitly and ten apart, so a mode can be added between two others
 * without renumbering them.
 */
#pragma once

#include <cstdint>

#include "platform/lockstep/frame/types/Describe.h"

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

}  // namespace zovu::simulation
