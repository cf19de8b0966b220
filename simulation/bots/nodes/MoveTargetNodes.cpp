// Nodes that walk a bot straight to its `MovePositionTarget`.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation::bots {
namespace {

struct SoccerMove final : AIAction {
    // The heading is worked out from where the bot stands now, so this has to run again as the bot
    // moves or the target changes.
    void Update(const AIContext& bot) const override { WalkTo(bot, MoveTarget(bot)); }
};
ZOVU_FIELDS(SoccerMove)

struct SetSpawnPointAsMoveTarget final : AIAction {
    Fixed64 RandomOffset;

    void Update(const AIContext& bot) const override {
        // Each run draws a new spot, up to RandomOffset away on X and on Z, so repeating it every
        // tick would keep the target jumping about.
        MoveTarget(bot) = RandomSpotNear(bot, bot.Get<RespawnPosition>().position, RandomOffset);
    }
};
ZOVU_FIELDS(SetSpawnPointAsMoveTarget, RandomOffset)

struct ArriveMovePositionTarget final : AIDecision {
    Fixed64 ArriveDistance;

    bool Decide(const AIContext& bot) const override {
        // Whether height counts is not set on this node but read from the bot's component, where
        // FindPathToKingRing, for one, switches it off.
        return IsWithin(bot, MoveTarget(bot), ArriveDistance, bot.Get<MovePositionTarget>().CalculateArriveWithY);
    }
};
ZOVU_FIELDS(ArriveMovePositionTarget, ArriveDistance)

struct ArrivePosition final : AIDecision {
    BotParam<FixedVector3> TargetPosition;
    BotParam<bool> CalculateArriveWithY;
    BotParam<Fixed64> DistanceToArrive;

    bool Decide(const AIContext& bot) const override {
        // Resolving into locals one after another fixes the order. C++ leaves the order of
        // evaluating function arguments open, which would matter if resolving a parameter drew
        // from the shared random sequence.
        const bool countsHeight = CalculateArriveWithY.Resolve(bot);
        const FixedVector3 target = TargetPosition.Resolve(bot);
        return IsWithin(bot, target, DistanceToArrive.Resolve(bot), countsHeight);
    }
};
ZOVU_FIELDS(ArrivePosition, TargetPosition, CalculateArriveWithY, DistanceToArrive)

struct GetMovePositionTarget final : AIFunction<FixedVector3> {
    // Returns a copy, so a graph can read the target through this but not move it.
    FixedVector3 Execute(const AIContext& bot) const override { return MoveTarget(bot); }
};
ZOVU_FIELDS(GetMovePositionTarget)

struct CalculateArriveWithY final : AIFunction<bool> {
    // Hands on the stored flag and works nothing out. It shares its name with the field it reads
    // and with a parameter of ArrivePosition.
    bool Execute(const AIContext& bot) const override { return bot.Get<MovePositionTarget>().CalculateArriveWithY; }
};
ZOVU_FIELDS(CalculateArriveWithY)

}  // namespace

void AddMoveTargetNodes(SchemaBuilder& builder) {
    builder.AddAssets<SoccerMove, SetSpawnPointAsMoveTarget, ArriveMovePositionTarget, ArrivePosition,
                      GetMovePositionTarget, CalculateArriveWithY>();
}

}  // namespace zovu::simulation::bots
