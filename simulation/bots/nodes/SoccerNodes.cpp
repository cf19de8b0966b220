// Nodes that bring a bot behind the ball, so that running on pushes it toward the other team's goal.

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation::bots {
namespace {

/// Null while the bot's ball does not exist.
const FixedVector3* BallPosition(const AIContext& bot) {
    // The handle can outlast its ball, so it is looked up afresh each time. The pointer leads into
    // the frame's component and is meant for use at once, not for keeping.
    const auto* ball = bot.Frame.Find<EntityTransform>(bot.Get<SoccerPathHolder>().NearestBall);
    return ball ? &ball->Position : nullptr;
}

EntityHandle EnemyGoal(const AIContext& bot) {
    for (auto [entity, goal] : bot.Frame.Each<SoccerGoal>()) {
        // Takes the first goal of another team, which with two teams is the only other one. If
        // there is none, the caller gets a null handle.
        if (goal.Team != bot.Get<TeamMarker>().Team) return entity;
    }
    return {};
}

struct FindNearestBall final : AIAction {
    void Update(const AIContext& bot) const override {
        // When no ball is found the old handle stays, and BallPosition yields null if that ball is
        // gone.
        if (const EntityHandle ball = NearestWith<SoccerBall>(bot)) bot.Get<SoccerPathHolder>().NearestBall = ball;
    }
};
ZOVU_FIELDS(FindNearestBall)

struct SoccerResetTargetPathPoint final : AIAction {
    void Update(const AIContext& bot) const override {
        auto& approach = bot.Get<SoccerPathHolder>();
        // Everything but PushBall falls back to its default, the ball's handle included, so
        // FindNearestBall has to run again before the bot can head for a ball.
        approach = {.PushBall = approach.PushBall};
    }
};
ZOVU_FIELDS(SoccerResetTargetPathPoint)

struct SoccerCalculateOffset final : AIAction {
    PhysicsLayerMask SoccerBallLayer;
    Fixed64 AvoidanceDistance;
    Fixed64 RandomOffsetStep = 1;

    void Update(const AIContext& bot) const override {
        auto& approach = bot.Get<SoccerPathHolder>();
        const FixedVector3* ball = BallPosition(bot);
        // The move target is left as it was, so the bot may still walk toward its last one.
        if (!ball) {
            approach.Offset = {};
            return;
        }
        const EntityHandle goal = EnemyGoal(bot);
        if (!goal) return;

        // With the ball at the origin, the goal at (0, 0, 10) and a distance of 2, this gives (0,
        // 0, -2): on the far side of the ball from the goal and at the ball's height.
        const FixedVector3 behind =
            *ball - (bot.PositionOf(goal) - *ball).Horizontal().Normalized() * AvoidanceDistance;
        const FixedVector3 back = (behind - *ball).Normalized();
        SimRandom& random = bot.Frame.Random();
        // Drawn on every run that gets this far, even when it goes unused, so the random sequence
        // moves on equally in both cases below.
        const FixedVector3 jitter{random.Next(-RandomOffsetStep, RandomOffsetStep), 0,
                                  random.Next(-RandomOffsetStep, RandomOffsetStep)};

        // Raised or lowered to the ball's height, so the line runs level and cannot pass over or
        // under a ball that stands in the way.
        const FixedVector3 from{bot.Position().X, ball->Y, bot.Position().Z};
        const std::optional<QueryHit> inTheWay = Linecast(bot.Frame, from, behind, {SoccerBallLayer, QueryFlags::All});
        // A hit means the ball lies between the bot and the spot behind it. In the example above,
        // a hit on the ball's +X side gives an offset of about (1.41, 0, -1.41), beside and behind
        // the ball, so the bot walks round it.
        if (inTheWay) {
            // Round the ball, on the side where the line met it.
            approach.Offset =
                ((inTheWay->Point - *ball).Horizontal().Normalized() + back).Normalized() * AvoidanceDistance;
        } else {
            // With a clear line the bot closes in to half the distance, (0, 0, -1) in the example,
            // ready to push.
            approach.Offset = back * AvoidanceDistance / 2;
        }
        // The jitter changes only when the bot switches between going round and pushing. A new one
        // on each run would make the target tremble.
        if (std::exchange(approach.PushBall, !inTheWay) != !inTheWay) approach.RandomOffset = jitter;
        MoveTarget(bot) = *ball + approach.RandomOffset + approach.Offset;
    }
};
ZOVU_FIELDS(SoccerCalculateOffset, SoccerBallLayer, AvoidanceDistance, RandomOffsetStep)

struct HasSoccerBall final : AIDecision {
    // Asks for any ball in the frame, whether or not the bot has picked one.
    bool Decide(const AIContext& bot) const override { return static_cast<bool>(bot.Frame.First<SoccerBall>()); }
};
ZOVU_FIELDS(HasSoccerBall)

struct SoccerBallBelow final : AIDecision {
    Fixed64 MinDistanceToBeBelow;

    bool Decide(const AIContext& bot) const override {
        const FixedVector3* ball = BallPosition(bot);
        // The limit is an upper one: with 1, a ball at height 4 passes for a bot at 3 and one at
        // 4.5 does not. A ball below the bot passes however deep it lies.
        return ball && ball->Y - bot.Position().Y <= MinDistanceToBeBelow;
    }
};
ZOVU_FIELDS(SoccerBallBelow, MinDistanceToBeBelow)

struct SoccerBallIsCloseByXZ final : AIDecision {
    Fixed64 MaxDistanceToBeClose;

    bool Decide(const AIContext& bot) const override {
        const FixedVector3* ball = BallPosition(bot);
        return ball && IsWithin(bot, *ball, MaxDistanceToBeClose, false);
    }
};
ZOVU_FIELDS(SoccerBallIsCloseByXZ, MaxDistanceToBeClose)

struct SoccerBallIsCloseByY final : AIDecision {
    Fixed64 MaxDistanceToBeClose;

    bool Decide(const AIContext& bot) const override {
        const FixedVector3* ball = BallPosition(bot);
        // Measures height alone, in both directions, so it says nothing about how far off the ball
        // is on the ground.
        return ball && Abs(ball->Y - bot.Position().Y) <= MaxDistanceToBeClose;
    }
};
ZOVU_FIELDS(SoccerBallIsCloseByY, MaxDistanceToBeClose)

}  // namespace

void AddSoccerNodes(SchemaBuilder& builder) {
    builder.AddAssets<FindNearestBall, SoccerResetTargetPathPoint, SoccerCalculateOffset, HasSoccerBall,
                      SoccerBallBelow, SoccerBallIsCloseByXZ, SoccerBallIsCloseByY>();
}

}  // namespace zovu::simulation::bots
