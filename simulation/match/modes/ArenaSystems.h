#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using SoccerPlayerSpawnSystem = lockstep::IdleSystem;
using HockeyPlayerSpawnSystem = lockstep::IdleSystem;
using KingOfTheHillPlayerSpawnSystem = lockstep::IdleSystem;
using RacingPlayerSpawnSystem = lockstep::IdleSystem;
using SoccerGameModeSystem = lockstep::IdleSystem;
using HockeyGameModeSystem = lockstep::IdleSystem;
using KingOfTheHillGameModeSystem = lockstep::IdleSystem;
using KingRingSystem = lockstep::IdleSystem;
using KingRingPositionBlockerSystem = lockstep::IdleSystem;
using KingRingScorePointsSystem = lockstep::IdleSystem;
using RacingGameModeSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
