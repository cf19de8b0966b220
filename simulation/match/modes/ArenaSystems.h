#pragma once

#include "simulation/match/karts/RacingSystems.h"
#include "simulation/match/modes/KingOfTheHillGameModeSystem.h"
#include "simulation/match/modes/KingOfTheHillPlayerSpawnSystem.h"
#include "simulation/match/modes/KingRingSystems.h"
#include "simulation/match/modes/SoccerGameModeSystem.h"
#include "simulation/match/modes/SoccerPlayerSpawnSystem.h"
