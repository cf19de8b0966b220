// Nodes that take a bot on foot to its path point: walking, turning, and looking out for gaps and obstacles.

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/bots/AIContext.h"
#include "simulation/bots/nodes/NodeTypes.h"
#include "simulation/bots/nodes/Steering.h"
#include "simulation/schema/bots/PathComponents.h"

namespace zovu::simulation::bots {
namespace {

constexpr Fixed64 kEdgeDistance = 0.75_fx;
constexpr Fixed64 kProbeReach = 2;  // Above and below the feet.
constexpr Fixed64 kObstacleDistance = 1;
constexpr std::pair<AbyssRays, Fixed64> kLandingDistances[] = {{AbyssRays::_1_Ray, 1.5_fx},
                                                               {AbyssRays::_2_Ray, 2.5_fx},
                                                               {AbyssRays::_3_Ray, 3.5_fx},
                                                               {AbyssRays::_4_Ray, 4.5_fx},
                                                               {AbyssRays::_5_Ray, 5.5_fx}};
constexpr std::pair<ForwardRays, Fixed64> kObstacleHeights[] = {
    {ForwardRays::FeetRay, 0.25_fx}, {ForwardRays::KneeRay, 0.5_fx},   {ForwardRays::HipsRay, 0.75_fx},
    {ForwardRays::BellyRay, 1},      {ForwardRays::ChestRay, 1.25_fx}, {ForwardRays::HeadRay, 1.5_fx}};

template <class Rays>
bool IsChosen(Rays rays, Rays ray) {
    return (static_cast<int>(rays) & static_cast<int>(ray)) != 0;
}

FixedVector3 FlatForward(const AIContext& bot) {
    return bot.Transform3D.Forward().Horizontal();
}

/// Straight ahead when there is no target.
FixedVector3 HeadingToTarget(const AIContext& bot) {
    // Get, not Find: these nodes need a PathHolder, which BotsReplaceSystem does not add in
    // Soccer, Hockey or KingOfTheHill.
    const EntityHandle target = bot.Get<PathHolder>().NearestPoint;
    return (target ? (bot.PositionOf(target) - bot.Position()).Horizontal() : FlatForward(bot)).Normalized();
}

// The angle has no sign; RotateToThePoint works out the side on its own.
Fixed64 AngleToTarget(const AIContext& bot) {
    return Angle(FlatForward(bot), HeadingToTarget(bot));
}

bool HasGroundAhead(const AIContext& bot, Fixed64 distance) {
    const FixedVector3 up = bot.Transform3D.Up();
    // The ray starts 2 above the feet and runs 4 down, so it finds a rise or a drop of up to 2;
    // lower ground counts as a gap. It probes toward the target, not where the bot faces.
    const FixedVector3 origin = bot.Position() + up * kProbeReach + HeadingToTarget(bot) * distance;
    return Raycast(bot.Frame, origin, -up, 2 * kProbeReach).has_value();
}

bool HasObstacleAt(const AIContext& bot, Fixed64 height, Fixed64 minSlope) {
    const FixedVector3 origin = bot.Position() + FixedVector3::Up() * height;
    const auto hit =
        Raycast(bot.Frame, origin, bot.Transform3D.Forward(), kObstacleDistance, {.Flags = QueryFlags::All});
    // A wall has a level normal, so the angle is 0 and the slope 90; a 30 degree ramp gives 90 -
    // 60 = 30. A normal that points down means an overhang, which is in the way whatever the
    // minimum, though the formula alone could rate it gentle.
    return hit && (hit->Normal.Y < 0 || 90 - Angle(hit->Normal, hit->Normal.Horizontal()) >= minSlope);
}

struct WalkToThePoint final : AIAction {
    void Update(const AIContext& bot) const override {
        // With no point the aim is the bot's own place, so there is no distance to cover.
        WalkTo(bot, bot.Get<PathHolder>().NearestPoint ? AimOf(bot) : bot.Position());
    }
};
ZOVU_FIELDS(WalkToThePoint)

struct IsNeedToRotate final : AIDecision {
    Fixed64 MinAngleToRotate;  ///< degrees

    bool Decide(const AIContext& bot) const override {
        return bot.IsGrounded() && AngleToTarget(bot) >= MinAngleToRotate;
    }
};
ZOVU_FIELDS(IsNeedToRotate, MinAngleToRotate)

struct RotateToThePoint final : AIAction {
    Fixed64 MaxRotationSpeed;  ///< degrees a second
    Fixed64 MinRotationSpeed;
    Fixed64 SlowDownAngle;  ///< below which the speed eases toward the minimum

    void Update(const AIContext& bot) const override {
        const Fixed64 error = AngleToTarget(bot);
        Fixed64 speed = MaxRotationSpeed;
        // The sine runs from 0 to 1 as the error grows to SlowDownAngle, so the speed meets the
        // maximum without a jump. With a minimum of 30, a maximum of 180 and an angle of 90, an
        // error of 30 gives 30 + 150 * 0.5 = 105. A SlowDownAngle of 0 skips the division, as the
        // error is not negative.
        if (error < SlowDownAngle)
            speed = MinRotationSpeed + (MaxRotationSpeed - MinRotationSpeed) * Sin(error / SlowDownAngle * kPi / 2);

        // Capped at the error, so that the last step ends on the heading and does not swing past
        // it.
        const Fixed64 step = Min(speed * bot.Frame.DeltaTime(), error);
        // Forward (0, 0, 1) and heading (1, 0, 0) give Y = 1 and a positive step. If Y is 0, as
        // with a target straight behind, the step is negative.
        const bool turnsRight = Cross(FlatForward(bot), HeadingToTarget(bot)).Y > 0;
        FixedQuaternion& rotation = bot.Transform3D.Rotation;
        // Normalized each time, as rounding would otherwise pile up in the stored rotation.
        rotation = (rotation * FixedQuaternion::Euler(0, turnsRight ? step : -step, 0)).Normalized();
    }
};
ZOVU_FIELDS(RotateToThePoint, MaxRotationSpeed, MinRotationSpeed, SlowDownAngle)

struct SetTimeByAngle final : AIAction {
    BotBlackboardKey TimerKey;
    Fixed64 MinTimePer10Degrees;
    Fixed64 MaxTimePer10Degrees;

    void Update(const AIContext& bot) const override {
        const Fixed64 perTenDegrees = bot.Frame.Random().NextInclusive(MinTimePer10Degrees, MaxTimePer10Degrees);
        // An angle of 45 at a drawn 0.2 stores 45 * 0.2 / 10 = 0.9.
        bot.Number(TimerKey) = AngleToTarget(bot) * perTenDegrees / 10;
    }
};
ZOVU_FIELDS(SetTimeByAngle, TimerKey, MinTimePer10Degrees, MaxTimePer10Degrees)

struct ReduceTimerBeforeStay final : AIAction {
    BotBlackboardKey Key;

    void Update(const AIContext& bot) const override {
        // The timer stands still in the air. It runs until it is below 0, so it ends slightly
        // negative rather than at 0.
        if (Fixed64& timer = bot.Number(Key); bot.IsGrounded() && timer >= 0) timer -= bot.Frame.DeltaTime();
    }
};
ZOVU_FIELDS(ReduceTimerBeforeStay, Key)

struct HasAbyss final : AIDecision {
    bool Decide(const AIContext& bot) const override {
        // A PathHolder that chooses no rays switches the gap check off.
        return bot.Get<PathHolder>().AbyssRays != AbyssRays::Nothing && !HasGroundAhead(bot, kEdgeDistance);
    }
};
ZOVU_FIELDS(HasAbyss)

/// Whether there is ground to land on beyond the gap.
struct CanJumpThrowAbyss final : AIDecision {
    bool Decide(const AIContext& bot) const override {
        const AbyssRays rays = bot.Get<PathHolder>().AbyssRays;
        const auto findsGround = [&](const auto& probe) {
            return IsChosen(rays, probe.first) && HasGroundAhead(bot, probe.second);
        };
        // JumpInAbyss says yes without casting a ray. Otherwise only the chosen distances are
        // probed: with _1_Ray and _3_Ray, ground at 2.5 is not looked for.
        return IsChosen(rays, AbyssRays::JumpInAbyss) || std::ranges::any_of(kLandingDistances, findsGround);
    }
};
ZOVU_FIELDS(CanJumpThrowAbyss)

struct HasForwardObstacle final : AIDecision {
    Fixed64 MinAngleToBeObstacle;  ///< the slope, in degrees, from which a surface is in the way

    bool Decide(const AIContext& bot) const override {
        const ForwardRays rays = bot.Get<PathHolder>().ForwardRays;
        return std::ranges::any_of(kObstacleHeights, [&](const auto& ray) {
            return IsChosen(rays, ray.first) && HasObstacleAt(bot, ray.second, MinAngleToBeObstacle);
        });
    }
};
ZOVU_FIELDS(HasForwardObstacle, MinAngleToBeObstacle)

}  // namespace

void AddCourseNodes(SchemaBuilder& builder) {
    builder.AddAssets<WalkToThePoint, IsNeedToRotate, RotateToThePoint, SetTimeByAngle, ReduceTimerBeforeStay, HasAbyss,
                      CanJumpThrowAbyss, HasForwardObstacle>();
}

}  // namespace zovu::simulation::bots
