/*
 * Finds the next point to walk to by testing a few landmarks for a clear line: the goal, the doors
 * nearest to both ends, and the open path between the bases. Nothing is remembered between calls,
 * so the caller asks again on each tick and the route unfolds as new landmarks come into sight.
 */
#include "simulation/headless/steal/StealRoutes.h"

#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/StealBaseComponents.h"

namespace zovu::simulation {

namespace {

/// The two ends of the way through a base's door.
struct Doorway {
    FixedVector3 Inside;
    FixedVector3 Outside;
};

Doorway NearestDoorway(const SimFrame& frame, const FixedVector3& position) {
    // With no base in the frame, both ends stay at the position itself.
    Doorway nearest{position, position};
    Fixed64 least = kFixedMax;
    for (const auto [entity, base] : frame.Each<StealBaseComponent>()) {
        const FixedVector3& inside = frame.Get<EntityTransform>(base.SpawnPoint).Position;
        if (DistanceSquared(inside, position) >= least) continue;
        least = DistanceSquared(inside, position);
        nearest = {inside, frame.Get<EntityTransform>(base.TriggerRef).Position};
    }
    return nearest;
}

FixedVector3 NearestOnPath(const SimFrame& frame, const FixedVector3& position) {
    const StealSettings& path = InitDataOf(frame).StealSettings;
    // Projects onto the line through the path's two ends.
    return path.SpawnPoint + Project(position - path.SpawnPoint, path.EndPoint - path.SpawnPoint);
}

bool IsInSight(const SimFrame& frame, const FixedVector3& from, const FixedVector3& to) {
    const FixedVector3 eye = from + FixedVector3::Up();
    // The line runs level, 1 above the start, so a difference in height is ignored and only static
    // colliders block it.
    return !Linecast(frame, eye, eye + (to - from).Horizontal(), {.Flags = QueryFlags::Statics});
}

}  // namespace

FixedVector3 NextWaypoint(const SimFrame& frame, const FixedVector3& position, const FixedVector3& goal) {
    if (IsInSight(frame, position, goal)) return goal;

    const Doorway there = NearestDoorway(frame, goal);
    const Doorway here = NearestDoorway(frame, position);
    // The nearest base need not hold the goal; a clear line from its inside point tells whether it
    // does.
    const bool isGoalInside = IsInSight(frame, there.Inside, goal);
    if (isGoalInside && IsInSight(frame, position, there.Inside)) return there.Inside;
    // Tried from the goal backwards, so the farthest visible step wins. From deep inside one base
    // to an item in another, the steps can be: own inside, own outside, the path, the other door's
    // outside, its inside, the goal.
    for (const FixedVector3& waypoint :
         {isGoalInside ? there.Outside : NearestOnPath(frame, goal), NearestOnPath(frame, position), here.Outside}) {
        if (IsInSight(frame, position, waypoint)) return waypoint;
    }
    return here.Inside;
}

}  // namespace zovu::simulation
