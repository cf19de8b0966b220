#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// The kind of stretch that leads to the next point.
enum class PathType : uint8_t { Common, Platform, Fall, SingleJump, Wall };
ZOVU_ENUM(PathType, Common, Platform, Fall, SingleJump, Wall)

/// Flags: the probes with which a bot looks for a gap.
enum class AbyssRays : uint8_t {
    Nothing = 0,
    JumpInAbyss = 2,
    _1_Ray = 4,
    _2_Ray = 8,
    _3_Ray = 16,
    _4_Ray = 32,
    _5_Ray = 64
};
ZOVU_ENUM(AbyssRays, Nothing, JumpInAbyss, _1_Ray, _2_Ray, _3_Ray, _4_Ray, _5_Ray)

/// Flags: the rays with which a bot looks for an obstacle.
enum class ForwardRays : uint8_t {
    Nothing = 0,
    FeetRay = 2,
    KneeRay = 4,
    HipsRay = 8,
    BellyRay = 16,
    ChestRay = 32,
    HeadRay = 64
};
ZOVU_ENUM(ForwardRays, Nothing, FeetRay, KneeRay, HipsRay, BellyRay, ChestRay, HeadRay)

struct PathPointsGroup {
    HeapList<EntityHandle> Points;  ///< `PathPoint` entities
};
ZOVU_FIELDS(PathPointsGroup, Points)

/// A node of a course's path. Its rays and its type hold on the way out of it.
struct PathPoint {
    simulation::AbyssRays AbyssRays = simulation::AbyssRays::Nothing;
    simulation::ForwardRays ForwardRays = simulation::ForwardRays::Nothing;
    PathType Type = PathType::Common;
    bool CalculateArriveWithY = false;          ///< arrival at the next point measures height too
    HeapList<PathPointsGroup> NextPointGroups;  ///< a bot picks one at random, then its nearest point
    Fixed64 Radius;                             ///< of the random spot that a bot aims for
};
ZOVU_FIELDS(PathPoint, AbyssRays, ForwardRays, Type, CalculateArriveWithY, NextPointGroups, Radius)
ZOVU_AUTHORABLE(PathPoint, AbyssRays, ForwardRays, Type, CalculateArriveWithY, NextPointGroups, Radius)

/// A node of the King of the Hill path graph.
struct PathPointLite {
    simulation::AbyssRays AbyssRays = simulation::AbyssRays::Nothing;
    simulation::ForwardRays ForwardRays = simulation::ForwardRays::Nothing;
    PathType Type = PathType::Common;
    bool CalculateArriveWithY = false;
    HeapList<EntityHandle> Points;  ///< its neighbours
    Fixed64 Radius;
};
ZOVU_FIELDS(PathPointLite, AbyssRays, ForwardRays, Type, CalculateArriveWithY, Points, Radius)
ZOVU_AUTHORABLE(PathPointLite, AbyssRays, ForwardRays, Type, CalculateArriveWithY, Points, Radius)

/// A singleton: the position of every `PathPointLite`.
struct PathPointsHolder {
    HeapDictionary<EntityHandle, FixedVector3> PathPoints;
};
ZOVU_FIELDS(PathPointsHolder, PathPoints)

/// A bot's place on a course. Rays and type are copied from the point that it last reached.
struct PathHolder {
    simulation::AbyssRays AbyssRays = simulation::AbyssRays::Nothing;
    simulation::ForwardRays ForwardRays = simulation::ForwardRays::Nothing;
    simulation::PathType PathType = simulation::PathType::Common;
    PathPointsGroup PointsGroup;  ///< the candidates, in a list of its own and never in the map's
    bool CalculateArriveWithY = false;
    EntityHandle NearestPoint;  ///< where it heads
    FixedVector3 Offset;        ///< from that point
};
ZOVU_FIELDS(PathHolder, AbyssRays, ForwardRays, PathType, PointsGroup, CalculateArriveWithY, NearestPoint, Offset)
ZOVU_AUTHORABLE(PathHolder)

/// A bot's way through the King of the Hill path graph.
struct PathKing {
    int32_t currentPointIndex = 0;
    HeapList<EntityHandle> Points;  ///< without the start
};
ZOVU_FIELDS(PathKing, currentPointIndex, Points)
ZOVU_AUTHORABLE(PathKing, currentPointIndex, Points)

}  // namespace zovu::simulation
