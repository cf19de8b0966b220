/*
 * Defines the events of the king-of-the-hill and soccer modes, from a score or a goal to a ring's
 * timer and activity. Their ids, 76 to 78 and 96, fall in gaps between those of `MatchEvents.h`.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation {

struct EventKingOfTheHillPointsChanged {
    ZOVU_EVENT(76, kSynced);
    EntityHandle Entity;
    uint32_t Points = 0;
};
ZOVU_FIELDS(EventKingOfTheHillPointsChanged, Entity, Points)

struct EventKingRingTimerTick {
    ZOVU_EVENT(77, kUnsynced);
    EntityHandle RingEntity;
    Fixed64 FullTime;
    Fixed64 CurrentTime;
};
ZOVU_FIELDS(EventKingRingTimerTick, RingEntity, FullTime, CurrentTime)

struct EventToggleKingRingActivity {
    ZOVU_EVENT(78, kSynced);
    EntityHandle entity;
    bool isActive = false;
};
ZOVU_FIELDS(EventToggleKingRingActivity, entity, isActive)

struct EventOnSoccerBallGoal {
    ZOVU_EVENT(96, kSynced);
    Team GoalTeam = Team::None;
    // Both totals are sent, so a listener needs no lookup of `SoccerPoints`.
    uint32_t BlueTeamPoints = 0;
    uint32_t RedTeamPoints = 0;
};
ZOVU_FIELDS(EventOnSoccerBallGoal, GoalTeam, BlueTeamPoints, RedTeamPoints)

}  // namespace zovu::simulation
