// Nodes that choose a bot's way along a course's path points.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation::bots {
namespace {

template <PathType Type>
struct IsOnPath : AIDecision {
    // The path type is a template argument, so each type gets its own named node further down. The
    // value tested is the one GetNextPathPoint last copied from a reached point.
    bool Decide(const AIContext& bot) const override { return bot.Get<PathHolder>().PathType == Type; }
};

struct ResetTargetPathPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& path = bot.Get<PathHolder>();
        path.NearestPoint = {};
        // The candidates go too; otherwise SetNearestPoint would pick one of the old points again
        // on its next run.
        bot.Frame.Resolve(path.PointsGroup.Points).Clear();
    }
};
ZOVU_FIELDS(ResetTargetPathPoint)

struct FindNearestPathPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        // Looks through every path point in the frame, not only the candidates, so a bot can join
        // the course from anywhere.
        const EntityHandle nearest = NearestWith<PathPoint>(bot);
        // With no path point in the frame, the bot keeps what it had.
        if (!nearest) return;
        auto& path = bot.Get<PathHolder>();
        path.NearestPoint = nearest;
        const auto candidates = bot.Frame.Resolve(path.PointsGroup.Points);
        // SetNearestPoint chooses among the candidates alone, so the point has to be in the list
        // to be kept there.
        if (!candidates.Contains(nearest)) candidates.Add(nearest);
    }
};
ZOVU_FIELDS(FindNearestPathPoint)

/// Takes on the stretch that leaves the point that the bot has reached, and one of its groups of next points.
struct GetNextPathPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& path = bot.Get<PathHolder>();
        // Needs a current point with at least one next group, which is what HasNextPoint tests;
        // with no groups there would be nothing to draw from.
        const auto& reached = bot.Frame.Get<PathPoint>(path.NearestPoint);
        const auto groups = bot.Frame.Resolve(reached.NextPointGroups);
        const PathPointsGroup& group = groups[bot.Frame.Random().Next(0, groups.Count())];

        // The group's list belongs to the map, so the bot takes a copy.
        const auto candidates = bot.Frame.Resolve(path.PointsGroup.Points);
        // Without clearing, the points of the stretch just finished would still compete, and being
        // close they would often win.
        candidates.Clear();
        for (const EntityHandle point : bot.Frame.Resolve(group.Points)) candidates.Add(point);

        // These values describe the way out of the reached point, so they come from it and not
        // from the next one. NearestPoint still names the reached point until SetNearestPoint
        // picks from the new candidates.
        path.PathType = reached.Type;
        path.ForwardRays = reached.ForwardRays;
        path.AbyssRays = reached.AbyssRays;
        path.CalculateArriveWithY = reached.CalculateArriveWithY;
    }
};
ZOVU_FIELDS(GetNextPathPoint)

/// Heads for a random spot around the nearest candidate.
struct SetNearestPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& path = bot.Get<PathHolder>();
        const EntityHandle nearest = NearestOf(bot, bot.Frame.Resolve(path.PointsGroup.Points));
        // Stores the new choice and compares it with the old one in one step. While the point
        // stays the same the offset is kept, so the aim holds still instead of jumping with each
        // run.
        if (std::exchange(path.NearestPoint, nearest) == nearest) return;

        // Cleared before the null test, so losing the point leaves no offset behind from the old
        // one.
        path.Offset = {};
        if (!nearest) return;
        const FixedVector3 direction = RandomCompassDirection(bot);
        // With a Radius of 2, a diagonal direction and a draw of 1, the offset is about (0.71, 0,
        // 0.71).
        path.Offset =
            direction * bot.Frame.Random().NextInclusive(Fixed64(0), bot.Frame.Get<PathPoint>(nearest).Radius);
    }
};
ZOVU_FIELDS(SetNearestPoint)

struct HasTargetPoint final : AIDecision {
    bool Decide(const AIContext& bot) const override { return static_cast<bool>(bot.Get<PathHolder>().NearestPoint); }
};
ZOVU_FIELDS(HasTargetPoint)

struct HasNextPoint final : AIDecision {
    bool Decide(const AIContext& bot) const override {
        // Find gives null when there is no such point, so a bot without a target gets false here
        // rather than a failed lookup.
        const auto* target = bot.Frame.Find<PathPoint>(bot.Get<PathHolder>().NearestPoint);
        return target && !bot.Frame.Resolve(target->NextPointGroups).IsEmpty();
    }
};
ZOVU_FIELDS(HasNextPoint)

struct ArrivePoint final : AIDecision {
    Fixed64 ArriveDistance;

    // Goes by distance alone. Unlike ArrivePointKart it does not count a point as reached because
    // the bot has gone past it.
    bool Decide(const AIContext& bot) const override { return HasReachedAim(bot, ArriveDistance); }
};
ZOVU_FIELDS(ArrivePoint, ArriveDistance)

struct IsCommonPath final : IsOnPath<PathType::Common> {};
ZOVU_FIELDS(IsCommonPath)

struct IsPlatformPath final : IsOnPath<PathType::Platform> {};
ZOVU_FIELDS(IsPlatformPath)

struct IsFallPath final : IsOnPath<PathType::Fall> {};
ZOVU_FIELDS(IsFallPath)

struct IsSingleJump final : IsOnPath<PathType::SingleJump> {};
ZOVU_FIELDS(IsSingleJump)

struct IsWallPath final : IsOnPath<PathType::Wall> {};
ZOVU_FIELDS(IsWallPath)

}  // namespace

void AddPathNodes(SchemaBuilder& builder) {
    builder.AddAssets<ResetTargetPathPoint, FindNearestPathPoint, GetNextPathPoint, SetNearestPoint, HasTargetPoint,
                      HasNextPoint, ArrivePoint, IsCommonPath, IsPlatformPath, IsFallPath, IsSingleJump, IsWallPath>();
}

}  // namespace zovu::simulation::bots
