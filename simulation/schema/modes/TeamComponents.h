#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

enum class Team : uint8_t { None = 0, BlueTeam = 10, RedTeam = 20 };
ZOVU_ENUM(Team, None, BlueTeam, RedTeam)

/// A character's team.
struct TeamMarker {
    simulation::Team Team = simulation::Team::None;
};
ZOVU_FIELDS(TeamMarker, Team)
ZOVU_AUTHORABLE(TeamMarker, Team)

struct TeamSpawnGrid {
    simulation::Team Team = simulation::Team::None;  ///< none in the free-for-all modes
    bool IsAirDrop = false;
    HeapList<EntityHandle> SpawnPoints;  ///< `GridSpawnPoint` entities, in the order handed out
};
ZOVU_FIELDS(TeamSpawnGrid, Team, IsAirDrop, SpawnPoints)
ZOVU_AUTHORABLE(TeamSpawnGrid, Team, IsAirDrop, SpawnPoints)

struct GridSpawnPoint {
    bool Used = false;
    EntityHandle PlayerOrBotRef;
};
ZOVU_FIELDS(GridSpawnPoint, Used, PlayerOrBotRef)
ZOVU_AUTHORABLE(GridSpawnPoint)

struct SoccerBall {
    bool GoalIsScored = false;  ///< it cannot score again
    uint32_t PointsCount = 0;   ///< what a goal with it is worth
};
ZOVU_FIELDS(SoccerBall, GoalIsScored, PointsCount)
ZOVU_AUTHORABLE(SoccerBall, PointsCount)

struct SoccerGoal {
    simulation::Team Team = simulation::Team::None;  ///< whose goal it is
};
ZOVU_FIELDS(SoccerGoal, Team)
ZOVU_AUTHORABLE(SoccerGoal, Team)

/// A singleton.
struct SoccerPoints {
    uint32_t BlueTeamPoints = 0;
    uint32_t RedTeamPoints = 0;
};
ZOVU_FIELDS(SoccerPoints, BlueTeamPoints, RedTeamPoints)

}  // namespace zovu::simulation
