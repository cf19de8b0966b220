/*
 * Steers a kart by picking a course point ahead on each tick and turning it into a stick direction
 * in the kart's own space. A count of slow ticks can override this with a spell of reversing, in
 * which there is no turbo or hop because Play returns early.
 */
#include "simulation/headless/DriverScript.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kLookAhead = 9;
constexpr Fixed64 kStuckSpeed = 2;
constexpr Fixed64 kLowStamina = 0.05_fx;
constexpr Fixed64 kRestedStamina = 0.8_fx;
constexpr int kTicksBetweenHops = 20 * kTicksPerSecond;

/// The nearest path point that is well ahead along the course; past the last one, straight on.
EntityTransform NextPoint(const SimFrame& frame, const FixedVector3& position) {
    const FixedVector3& course = frame.Get<RacingDirection>(frame.First<RacingDirection>()).Direction;
    EntityTransform next{.Position = position + course * kLookAhead};
    Fixed64 shortest = kFixedMax;
    for (auto [entity, point, transform] : frame.Each<PathPoint, EntityTransform>()) {
        const FixedVector3 way = transform.Position - position;
        const Fixed64 distance = way.LengthSquared();
        // Skips points behind the kart or nearer than 9. Lengths stay squared, so the limit
        // compared is 81.
        if (Dot(way, course) <= 0 || distance < kLookAhead * kLookAhead || distance >= shortest) continue;
        next = transform;
        shortest = distance;
    }
    return next;
}

}  // namespace

void DriverScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const auto& kart = frame.Get<EntityTransform>(character);
    const FixedVector3 stick =
        kart.InverseTransformPoint(NextPoint(frame, kart.Position).TransformPoint({lane_, 0, 0}));
    if (ShouldBackUp(frame, character)) return hands.Move({-stick.X, 0, -Abs(stick.Z)});
    // Forward is at least as large as sideways, so a target behind and to one side still gives a
    // turn: (4, -3) becomes (4, 4).
    hands.Move({stick.X, 0, Max(stick.Z, Abs(stick.X))});

    // Two thresholds prevent flicker: once on, the turbo lasts down to 0.05, then waits for more
    // than 0.8.
    usesTurbo_ = frame.Get<SprintController>(character).Stamina > (usesTurbo_ ? kLowStamina : kRestedStamina);
    if (usesTurbo_) hands.HoldSprint();
    if (random_.Next(0, kTicksBetweenHops) == 0) hands.HoldJump();
}

bool DriverScript::ShouldBackUp(const SimFrame& frame, EntityHandle kart) {
    // The last count returns false, so a count of 60 would reverse for 59 ticks.
    if (ticksToBackUp_ > 0) return --ticksToBackUp_ > 0;

    ticksStuck_ = frame.Get<DynamicBody>(kart).Velocity.Length() < kStuckSpeed ? ticksStuck_ + 1 : 0;
    // A full second of slow ticks starts the reversal and mirrors the lane, so that the next try
    // takes another line.
    if (ticksStuck_ == kTicksPerSecond) {
        ticksToBackUp_ = std::exchange(ticksStuck_, 0);
        lane_ = -lane_;
    }
    return false;
}

}  // namespace zovu::simulation
