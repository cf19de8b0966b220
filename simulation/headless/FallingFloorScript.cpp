/*
 * Walks towards a random spot that has floor under it, and picks another after a second or on
 * getting there. The same downward ray that vets a spot also probes one stride ahead, to decide on
 * a jump.
 */
#include "simulation/headless/FallingFloorScript.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsQueries.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kRange = 4;
constexpr Fixed64 kStride = 0.6_fx;

bool HasFloor(const SimFrame& frame, const FixedVector3& spot) {
    constexpr Fixed64 kDepth = 4;
    // The ray starts 1 above the spot, so a depth of 4 finds floor down to 3 below it.
    return Raycast(frame, spot + FixedVector3::Up(), FixedVector3::Down(), kDepth, {.Flags = QueryFlags::Statics})
        .has_value();
}

}  // namespace

void FallingFloorScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    if (--ticksToNextTarget_ <= 0 || (target_ - position).Horizontal().Length() < kStride) {
        const FixedVector3 spot =
            position + FixedQuaternion::Euler(0, random_.Next(0, 360), 0) * FixedVector3::Forward() * kRange;
        // Without floor the old target stays and no controls are held; the next tick draws another
        // angle.
        if (!HasFloor(frame, spot)) return;
        target_ = spot;
        ticksToNextTarget_ = kTicksPerSecond;
    }

    const FixedVector3 heading = (target_ - position).Horizontal().Normalized();
    hands.Move(heading);
    if (!HasFloor(frame, position + heading * kStride)) hands.HoldJump();
}

}  // namespace zovu::simulation
