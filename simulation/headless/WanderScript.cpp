/*
 * Draws random targets around the spot where the script first played, and moves, jumps and swings
 * on the way.
 */
#include "simulation/headless/WanderScript.h"

#include "platform/lockstep/frame/EntityTransform.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kRange = 10;

}  // namespace

void WanderScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    if (!home_) home_ = position;
    if (--ticksToNextTarget_ <= 0) {
        ticksToNextTarget_ = random_.Next(kTicksPerSecond / 2, 3 * kTicksPerSecond);
        // Measured from home and not from the current position, so the walk cannot drift away.
        target_ = *home_ + FixedVector3{random_.Next(-kRange, kRange), 0, random_.Next(-kRange, kRange)};
    }

    if ((target_ - position).Horizontal().Length() > 1) hands.Move(target_ - position);
    if (random_.Next(0, kTicksPerSecond) == 0) hands.HoldJump();
    // Attack is held for the end of each stretch and let go when a new target restarts the count,
    // which is at least half a second.
    if (ticksToNextTarget_ < kTicksPerSecond / 3) hands.HoldAttack();
}

}  // namespace zovu::simulation
