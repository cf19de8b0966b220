/*
 * Moves items by one tick at a time towards their destination and settles what happens when they
 * get there. An item still for sale ends by distance in UpdateEntity. A bought one ends in
 * MoverTrigger, which the mover calls with what it has touched, and goes on through
 * AnnounceArrival.
 */
#include "simulation/steal/items/StealItemMovementSystem.h"

#include "platform/lockstep/math/FixedMath.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

namespace {

constexpr Fixed64 kSquaredThreshold = Fixed64::FromRaw(655);  // of the arrival distance, 0.1
constexpr Fixed64 kRotationSpeed = 10;

}  // namespace

void StealItemMovementSystem::UpdateEntity(SimFrame& frame, EntityHandle item, EntityTransform& transform,
                                           CharacterMover& mover, StealItemMoveComponent& walk,
                                           StealSlotItemComponent& state) {
    if (!walk.IsMoving) return;
    const FixedVector3 way = (walk.Destination - transform.Position).Horizontal();
    if (state.State == StealSlotItemState::NotPurchased && way.LengthSquared() <= kSquaredThreshold)
        return frame.Destroy(item);

    const FixedVector3 direction = way.Normalized();
    // The interpolation is unclamped, so without Clamp01 a tick longer than 0.1 s would turn the
    // item past its direction.
    transform.Rotation = SlerpUnclamped(transform.Rotation, FixedQuaternion::LookRotation(direction),
                                        Clamp01(kRotationSpeed * frame.DeltaTime()));
    mover.Move(frame, item, direction, this);
}

bool StealItemMovementSystem::MoverCollision(SimFrame& frame, EntityHandle /*item*/, const QueryHit& hit) {
    return !frame.Has<PlayerLink>(hit.Entity);
}

void StealItemMovementSystem::MoverTrigger(SimFrame& frame, EntityHandle item, const QueryHit& hit) {
    // An item without a target trigger holds an empty BaseTriggerRef, which an empty hit would
    // equal below.
    if (!hit.Entity) return;
    auto* walk = frame.Find<StealItemMoveComponent>(item);
    if (!walk) return frame.Log().Error("Character does not have StealItemMoveComponent: {}", item);
    if (hit.Entity != walk->BaseTriggerRef) return;

    // Cleared first, so that further contact with the trigger cannot announce the arrival twice.
    walk->BaseTriggerRef = {};
    if (frame.Has<PlayerLink>(frame.Get<StealItemOwnerComponent>(item).Owner)) {
        StealSlotItemHelper::AnnounceArrival(frame, item);
    } else {
        frame.Destroy(item);
    }
}

}  // namespace zovu::simulation
