// Nodes that choose a ring in King of the Hill and find the way to it.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/physics/ScratchVector.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/PathFinder.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/modes/KingOfTheHill.h"

namespace zovu::simulation::bots {
namespace {

// Returns a reference into the bot's component, so FindKingRing stores its choice by assigning to
// it and the other nodes here read the same handle.
EntityHandle& TargetRing(const AIContext& bot) {
    return bot.Get<PathTargetHolder>().Target;
}

ListView<EntityHandle> ActiveRings(const AIContext& bot) {
    // A match without the singleton falls back to a default list, so callers need not test for the
    // holder themselves.
    const auto* holder = bot.Frame.FindSingleton<KingRingsHolder>();
    return bot.Frame.Resolve(holder ? holder->ActiveKingRings : HeapList<EntityHandle>{});
}

PathFinder::NodePositions NodePositionsOf(const SimFrame& frame) {
    return frame.Resolve(frame.Get<PathPointsHolder>(frame.First<PathPointsHolder>()).PathPoints);
}

// Draws one ring at random from the nearest and those about as near. With MinDistance 5 and a
// difference of 3, rings at 10, 12 and 14 leave the first two to choose from, while a nearest ring
// at 4 is taken outright. It needs at least one active ring, which HasKingRing tests, because the
// nearest one's position is read without a check.
struct FindKingRing final : AIAction {
    Fixed64 MaxDistanceDifferenceToBeNear;
    Fixed64 MinDistance;  ///< within which the nearest ring is the only choice

    void Update(const AIContext& bot) const override {
        const EntityHandle nearest = NearestOf(bot, ActiveRings(bot));
        const auto distanceTo = [&](EntityHandle ring) { return Distance(bot.Position(), bot.PositionOf(ring)); };
        const Fixed64 shortest = distanceTo(nearest);

        ScratchVector<EntityHandle> candidates;
        // Going in first, the nearest ring keeps the list from being empty, so the draw below has
        // something to pick.
        candidates.push_back(nearest);
        for (const EntityHandle ring : ActiveRings(bot)) {
            const bool isAboutAsNear = distanceTo(ring) - shortest <= MaxDistanceDifferenceToBeNear;
            // Leaving out the nearest ring here keeps it from being listed twice, which would
            // double its chance.
            if (shortest > MinDistance && ring != nearest && isAboutAsNear) candidates.push_back(ring);
        }
        TargetRing(bot) = candidates[bot.Frame.Random().Next(0, static_cast<int>(candidates.size()))];
    }
};
ZOVU_FIELDS(FindKingRing, MaxDistanceDifferenceToBeNear, MinDistance)

struct FindPathToKingRing final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& path = bot.Get<PathKing>();
        // The search works on the bot's own list in PathKing, the one that
        // UpdateTargetMovePosition and KingRingNextPoint walk through afterwards.
        PathFinder::FindPath(bot.Frame, bot.Bot, TargetRing(bot), NodePositionsOf(bot.Frame),
                             bot.Frame.Resolve(path.Points));
        // The old index belonged to the previous path, so it goes back to the start with each
        // search.
        path.currentPointIndex = 0;
        // ArriveMovePositionTarget reads this flag, so from here on a point above or below the bot
        // counts as reached once the level distance is small enough.
        bot.Get<MovePositionTarget>().CalculateArriveWithY = false;
    }
};
ZOVU_FIELDS(FindPathToKingRing)

struct UpdateTargetMovePosition final : AIAction {
    void Update(const AIContext& bot) const override {
        const auto& path = bot.Get<PathKing>();
        const auto points = bot.Frame.Resolve(path.Points);
        // Valid indices run from 0 to the count less one. An empty path fails even at index 0, and
        // the move target then keeps its last value.
        if (path.currentPointIndex < 0 || path.currentPointIndex >= points.Count()) {
            return bot.Frame.Log().Debug("{0} ||| {1}", "The index lies outside the path", points.Count());
        }
        const EntityHandle point = points[path.currentPointIndex];
        // Each run draws a fresh spot in a square around the point, so running it again for the
        // same index shifts the target.
        MoveTarget(bot) = RandomSpotNear(bot, bot.PositionOf(point), bot.Frame.Get<PathPointLite>(point).Radius);
    }
};
ZOVU_FIELDS(UpdateTargetMovePosition)

/// Stays on the last node.
struct KingRingNextPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& path = bot.Get<PathKing>();
        // Capping at the count less two before adding one keeps the index on the path. With 5
        // points, 2 becomes 3 and 4 stays 4; with a single point it stays 0. An empty path gives
        // -1, which UpdateTargetMovePosition turns away.
        path.currentPointIndex = std::min(path.currentPointIndex, bot.Frame.Resolve(path.Points).Count() - 2) + 1;
    }
};
ZOVU_FIELDS(KingRingNextPoint)

/// Holds only right after a search that found nothing.
struct IsLastPoint final : AIDecision {
    bool Decide(const AIContext& bot) const override {
        const auto& path = bot.Get<PathKing>();
        // After an empty search this compares 0 with 0 and holds. With 5 points KingRingNextPoint
        // stops at 4, so walking the path to its end does not make it true.
        return path.currentPointIndex >= bot.Frame.Resolve(path.Points).Count();
    }
};
ZOVU_FIELDS(IsLastPoint)

struct SetPositionTargetByTargetHolder final : AIAction {
    void Update(const AIContext& bot) const override { MoveTarget(bot) = bot.PositionOf(TargetRing(bot)); }
};
ZOVU_FIELDS(SetPositionTargetByTargetHolder)

struct CalculateOffset final : AIAction {
    BotParam<Fixed64> OffsetRadius;

    void Update(const AIContext& bot) const override {
        const FixedVector3 direction = RandomCompassDirection(bot);
        // The direction is drawn first, then the radius resolved, then the distance drawn. Another
        // order could take different values from the shared random sequence.
        const Fixed64 radius = OffsetRadius.Resolve(bot);
        // The direction can come out as zero, and then the target is the ring's own position
        // whatever distance is drawn.
        MoveTarget(bot) =
            bot.PositionOf(TargetRing(bot)) + direction * bot.Frame.Random().NextInclusive(Fixed64(0), radius);
    }
};
ZOVU_FIELDS(CalculateOffset, OffsetRadius)

struct HasKingRing final : AIDecision {
    bool Decide(const AIContext& bot) const override { return !ActiveRings(bot).IsEmpty(); }
};
ZOVU_FIELDS(HasKingRing)

struct KingRingIsActive final : AIDecision {
    // A ring can leave the active list while the bot is on its way, so this tests the stored
    // choice and not whether there are rings at all.
    bool Decide(const AIContext& bot) const override { return ActiveRings(bot).Contains(TargetRing(bot)); }
};
ZOVU_FIELDS(KingRingIsActive)

struct IsInKingRing final : AIDecision {
    bool Decide(const AIContext& bot) const override { return bot.Get<KingRingReceiver>().InKingRing; }
};
ZOVU_FIELDS(IsInKingRing)

struct IsArrivePathTarget final : AIDecision {
    Fixed64 ArriveDistance;

    bool Decide(const AIContext& bot) const override {
        // The null test comes first, so no position is asked for without a target. Height counts
        // here, unlike on the way along the path.
        return TargetRing(bot) && IsWithin(bot, bot.PositionOf(TargetRing(bot)), ArriveDistance, true);
    }
};
ZOVU_FIELDS(IsArrivePathTarget, ArriveDistance)

struct GetPathTargetSphereRadius final : AIFunction<Fixed64> {
    Fixed64 Execute(const AIContext& bot) const override {
        // Get expects the component to be there, so the bot must already have a target and that
        // ring must carry a ShapeCollider.
        return bot.Frame.Get<ShapeCollider>(TargetRing(bot)).BoundingRadius(bot.Frame);
    }
};
ZOVU_FIELDS(GetPathTargetSphereRadius)

struct GetPathPointLiteOffset final : AIFunction<Fixed64> {
    Fixed64 Execute(const AIContext& /*bot*/) const override { return 1; }
};
ZOVU_FIELDS(GetPathPointLiteOffset)

struct GetCurrentKingPathPoint final : AIFunction<EntityHandle> {
    EntityHandle Execute(const AIContext& /*bot*/) const override { return {}; }
};
ZOVU_FIELDS(GetCurrentKingPathPoint)

}  // namespace

void AddKingRingNodes(SchemaBuilder& builder) {
    builder.AddAssets<FindKingRing, FindPathToKingRing, UpdateTargetMovePosition, KingRingNextPoint, IsLastPoint,
                      SetPositionTargetByTargetHolder, CalculateOffset, HasKingRing, KingRingIsActive, IsInKingRing,
                      IsArrivePathTarget, GetPathTargetSphereRadius, GetPathPointLiteOffset, GetCurrentKingPathPoint>();
}

}  // namespace zovu::simulation::bots
