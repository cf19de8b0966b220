/*
 * Lets characters ride platforms and keep some of that motion after leaving. A contact is recorded
 * on the controller together with the platform's latest deltas. The follow system uses up that
 * record, moves the character along and resets the fade timer. Once no contact is pending and the
 * character is airborne, the inertia system replays the recorded deltas with a shrinking share.
 * The two death handlers each clear a part of the shared controller state.
 */
#include "simulation/match/platforms/RidingSystems.h"

#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {
namespace {

// Swings position and facing together, so the distance to the pivot is kept.
void TurnAbout(EntityTransform& transform, const FixedVector3& pivot, const FixedQuaternion& turn) {
    if (turn == FixedQuaternion::Identity()) return;
    transform.Position = pivot + turn * (transform.Position - pivot);
    transform.Rotation = (turn * transform.Rotation).Normalized();
}

FixedVector3 OnAxes(const FixedVector3& vector, PlatformAxis axes) {
    return {HasAxis(axes, PlatformAxis::X) ? vector.X : 0, HasAxis(axes, PlatformAxis::Y) ? vector.Y : 0,
            HasAxis(axes, PlatformAxis::Z) ? vector.Z : 0};
}

/// How much of the platform's motion is left. A climber still holds on, and keeps all of it.
Fixed64 InertiaShare(const PlayerPlatformController& controller, Fixed64 damping) {
    // With damping 2 the share is 0.8 after 0.1 seconds and 0 from 0.5 seconds on; the clamp stops
    // it from going negative and pulling the character back.
    return controller.ClimbUp ? 1 : Clamp01(1 - damping * controller.TimeFromPrevPlatformCollision);
}

}  // namespace

void RecordPlatformContact(const SimFrame& frame, PlayerPlatformController& controller, EntityHandle platformEntity) {
    const auto& platform = frame.Get<Platform>(platformEntity);
    // Despite its name this is the distance covered in one tick, which is why the inertia code
    // adds it without multiplying by the tick's length.
    controller.LastVelocity = platform.PositionDelta;
    controller.PlatformDeltaRotation = platform.RotationDelta;
    controller.Entity = platformEntity;
    controller.LastFrameCollided = frame.Number();
    controller.LastPosition = frame.Get<EntityTransform>(platformEntity).Position;
    controller.CollidingWithPlatform = true;
}

void PlatformInertiaSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, PlayerPlatformController& controller,
                                         CharacterMover& mover, EntityTransform& transform) {
    // A contact recorded in this tick, or one still waiting to be followed, rules inertia out, so
    // the same platform motion is not applied twice.
    if (frame.Number() <= controller.LastFrameCollided || mover.Grounded || controller.CollidingWithPlatform) return;
    const PlatformControllerConfig& config = frame.Asset(controller.Config);

    controller.TimeFromPrevPlatformCollision += frame.DeltaTime();
    transform.Position += OnAxes(controller.LastVelocity, config.PlatformAxisInertia) *
                          InertiaShare(controller, config.MoveInertiaDampingFactor);

    const Fixed64 turnShare = InertiaShare(controller, config.RotationInertiaDampingFactor);
    if (config.ApplyRotationInertia && controller.Entity && turnShare > 0) {
        // The pivot is the platform's position at the last contact, so it stays put even if the
        // platform moves on. A share of 0.5 gives half of the recorded turn per tick.
        TurnAbout(transform, controller.LastPosition, SlerpUnclamped({}, controller.PlatformDeltaRotation, turnShare));
    }
}

void PlatformInertiaSystem::OnEntityDeath(SimFrame& frame, EntityHandle entity) {
    if (auto* controller = frame.Find<PlayerPlatformController>(entity)) {
        controller->LastVelocity = {};
        controller->LastPosition = frame.Get<EntityTransform>(entity).Position;
    }
}

void PlatformFollowSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, PlayerPlatformController& controller,
                                        EntityTransform& transform) {
    // Reading the flag also clears it, so contact must be recorded again for every tick in which
    // the character is to be carried.
    if (!std::exchange(controller.CollidingWithPlatform, false)) return;

    controller.TimeFromPrevPlatformCollision = 0;
    if (const auto* platform = frame.Find<Platform>(controller.Entity)) {
        transform.Position += platform->PositionDelta;
        // The character was shifted by the same delta first, so its offset from the moved platform
        // is intact. If the platform went from x 10 to 12, a rider at 11 is now at 13, still 1
        // from the pivot.
        TurnAbout(transform, frame.Get<EntityTransform>(controller.Entity).Position, controller.PlatformDeltaRotation);
    }
}

void PlatformFollowSystem::OnEntityDeath(SimFrame& frame, EntityHandle entity) {
    if (auto* controller = frame.Find<PlayerPlatformController>(entity)) {
        // An empty handle also stops the inertia system from turning the character.
        controller->Entity = {};
        controller->CollidingWithPlatform = false;
    }
}

}  // namespace zovu::simulation
