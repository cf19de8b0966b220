// Nodes that drive a kart along its path points.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/karts/KartComponents.h"

namespace zovu::simulation::bots {
namespace {

// Compared with the sideways part of a stick of length 1, so on a level kart 0.85 stands for an
// aim about 58 degrees off the nose.
constexpr Fixed64 kSharpTurn = 0.85_fx;
constexpr Fixed64 kThrottleInSharpTurn = Fixed64::FromRaw(6553);
// Just short of a right angle: a point straight ahead along the course gives 0, one level with the
// kart gives 90 and so already counts as passed.
constexpr Fixed64 kPassedAngle = 85;

struct MoveToPointKart final : AIAction {
    bool InvertDirection = false;

    void Update(const AIContext& bot) const override {
        // AimOf needs a path point, so a kart without one gets a zero stick and goes no further.
        if (!bot.Get<PathHolder>().NearestPoint) return bot.InputHolder.SetInput(FixedVector2{}, false, false);

        const FixedVector2 way = (AimOf(bot) - bot.Position()).XZ();
        // Projects the world direction onto the kart's own right and forward axes, so X steers and
        // Y drives. Normalizing drops the distance: an aim due right gives (1, 0) whether near or
        // far.
        FixedVector2 stick =
            FixedVector2{Dot(way, bot.Transform3D.Right().XZ()), Dot(way, bot.Transform3D.Forward().XZ())}.Normalized();
        // A stick near (1, 0) has almost no forward part, so a little is added and the length
        // brought back to 1.
        if (stick.X >= kSharpTurn) stick = (stick + FixedVector2{0, kThrottleInSharpTurn}).Normalized();
        // Inverting negates both axes, so the steering flips together with the throttle.
        bot.InputHolder.SetInput(InvertDirection ? -stick : stick, false, false);
    }
};
ZOVU_FIELDS(MoveToPointKart, InvertDirection)

/// A point that the kart has passed along the course counts as reached.
struct ArrivePointKart final : AIDecision {
    Fixed64 ArriveDistance;

    bool Decide(const AIContext& bot) const override {
        // Must come first: it is also true without a path point, so AimOf below is reached only
        // when there is one.
        if (HasReachedAim(bot, ArriveDistance)) return true;
        const FixedVector3& course = bot.Frame.Get<RacingDirection>(bot.Frame.First<RacingDirection>()).Direction;
        return Angle(AimOf(bot) - bot.Position(), course) >= kPassedAngle;
    }
};
ZOVU_FIELDS(ArrivePointKart, ArriveDistance)

struct CanJumpKart final : AIDecision {
    BotBlackboardKey JumpPauseTimerKey;

    bool Decide(const AIContext& bot) const override {
        return bot.Number(JumpPauseTimerKey) <= 0 && bot.Get<VehicleState>().IsGrounded;
    }
};
ZOVU_FIELDS(CanJumpKart, JumpPauseTimerKey)

/// Counts a timer down while the bot hardly moves, and winds it up again when it does.
struct KartStackChecking final : AIAction {
    BotBlackboardKey PrevPositionKey;
    BotBlackboardKey StackTimerKey;
    Fixed64 StackTimerDefaultValue;
    Fixed64 DistanceToBeStack;  ///< in one run

    void Update(const AIContext& bot) const override {
        // Stores the new position and hands back the one from the previous run, so the distance
        // below spans exactly one run of this node.
        const FixedVector3 previous =
            std::exchange(bot.BlackboardComponent.Vector(bot.Frame, PrevPositionKey), bot.Position());
        Fixed64& timer = bot.Number(StackTimerKey);
        // With a limit of 0.1, a move of 0.05 costs the timer one DeltaTime, while a move of 0.1
        // sets it back to the default. Nothing stops it at zero, so a test for zero or less keeps
        // holding while the kart stays put.
        timer = Distance(previous, bot.Position()) < DistanceToBeStack ? timer - bot.Frame.DeltaTime()
                                                                       : StackTimerDefaultValue;
    }
};
ZOVU_FIELDS(KartStackChecking, PrevPositionKey, StackTimerKey, StackTimerDefaultValue, DistanceToBeStack)

}  // namespace

void AddKartNodes(SchemaBuilder& builder) {
    // The node types are local to this source, so a new one has to be listed here to reach the
    // schema.
    builder.AddAssets<MoveToPointKart, ArrivePointKart, CanJumpKart, KartStackChecking>();
}

}  // namespace zovu::simulation::bots
