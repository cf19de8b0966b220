#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"
#include "simulation/match/modes/KingOfTheHillGameModeSystem.h"
#include "simulation/match/modes/KingOfTheHillPlayerSpawnSystem.h"
#include "simulation/match/modes/KingRingSystems.h"
#include "simulation/match/modes/SoccerGameModeSystem.h"
#include "simulation/match/modes/SoccerPlayerSpawnSystem.h"

namespace zovu::simulation {

using RacingPlayerSpawnSystem = lockstep::IdleSystem;
using RacingGameModeSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
