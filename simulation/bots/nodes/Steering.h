#pragma once

#include "simulation/bots/AIContext.h"

/// What several groups of nodes need to choose a place and get there. Of two equally near entities the first wins.
namespace zovu::simulation::bots {

EntityHandle NearestOf(const AIContext& bot, ListView<EntityHandle> entities);

template <class Component>
EntityHandle NearestWith(const AIContext& bot) {
    EntityHandle nearest;
    Fixed64 shortest = kFixedMax;
    for (auto [entity, component, transform] : bot.Frame.Each<Component, EntityTransform>()) {
        const Fixed64 distance = Distance(bot.Position(), transform.Position);
        if (distance >= shortest) continue;
        nearest = entity;
        shortest = distance;
    }
    return nearest;
}

/// From minus the spread to plus the spread.
Fixed64 RandomSpread(const AIContext& bot, Fixed64 spread);
/// Within a level square.
FixedVector3 RandomSpotNear(const AIContext& bot, const FixedVector3& centre, Fixed64 halfWidth);
/// One of the eight, or zero.
FixedVector3 RandomCompassDirection(const AIContext& bot);

bool IsWithin(const AIContext& bot, const FixedVector3& point, Fixed64 distance, bool countsHeight);
/// Also lets go of jump and sprint, so the nodes that press them run afterwards.
void WalkTo(const AIContext& bot, const FixedVector3& point);

FixedVector3& MoveTarget(const AIContext& bot);
/// The spot near its path point that the bot heads for. It must have a point.
FixedVector3 AimOf(const AIContext& bot);
/// True also when it has no point.
bool HasReachedAim(const AIContext& bot, Fixed64 distance);

}  // namespace zovu::simulation::bots
