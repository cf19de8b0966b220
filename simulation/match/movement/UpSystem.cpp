/*
 * Lifts a character onto a ledge in front of it. `OnUpCollision` looks for a ledge and starts the
 * climb, `UpdateEntity` raises the character along a curve, and `EndClimb` clears the state and
 * pushes it forward. `ClimbUp` in the controller marks the climb, and `MovementSystem` skips its
 * input move while it is set.
 */
#include "simulation/match/movement/UpSystem.h"

#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/match/platforms/RidingSystems.h"
#include "simulation/match/platforms/ScaledCurve.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kRayAhead = 0.5_fx;
constexpr Fixed64 kRayHeight = Fixed64::FromRaw(72089);  // 1.1
constexpr Fixed64 kRayLength = Fixed64::FromRaw(6553);   // 0.1
constexpr Fixed64 kLift = Fixed64::FromRaw(78643);       // 1.2
constexpr Fixed64 kClimbSeconds = 1;
constexpr Fixed64 kFinalPush = Fixed64(1) / 3;

// An entity has to be a platform. Static geometry has to be a box that is not tagged as a wall.
bool IsClimbable(const SimFrame& frame, const QueryHit& ledge) {
    if (!ledge.Static) return frame.Has<Platform>(ledge.Entity);
    return ledge.Static->Shape.Type == ShapeType::Box && ledge.Static->Tag != "Wall";
}

void EndClimb(PlayerPlatformController& controller, EntityTransform& transform) {
    controller.ClimbUp = false;
    // Must go back to zero, or the time check in `UpdateEntity` would end the climb again, with
    // another push, on every tick.
    controller.YMovementAccumulatedTime = 0;
    controller.ClimbUpPosition = {};
    controller.LastMovementCurveEvaluation = 0;
    controller.EntityPlatform = {};
    controller.ForgetPlatformMotion();
    transform.Position += transform.Forward() * kFinalPush;
}

}  // namespace

void UpSystem::OnUpCollision(SimFrame& frame, EntityHandle characterRef) {
    auto& controller = frame.Get<PlayerPlatformController>(characterRef);
    if (controller.ClimbUp) return;

    const auto& transform = frame.Get<EntityTransform>(characterRef);
    const FixedVector3 origin = transform.Position + transform.Forward() * kRayAhead + FixedVector3::Up() * kRayHeight;
    const auto ledge = Raycast(frame, origin, FixedVector3::Down(), kRayLength);
    if (!ledge || !IsClimbable(frame, *ledge)) return;

    // Static geometry has no entity, and so no motion to follow.
    if (ledge->Entity) {
        RecordPlatformContact(frame, controller, ledge->Entity);
        controller.EntityPlatform = ledge->Entity;
    }
    controller.ClimbUp = true;
    controller.ClimbUpPosition = ledge->Point;
}

void UpSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, PlayerPlatformController& controller,
                            EntityTransform& transform) {
    if (controller.ClimbUp) {
        controller.YMovementAccumulatedTime += frame.DeltaTime();
        const ScaledCurve height{frame.Asset(controller.Config).YMovementCurve, kLift};
        // The curve yields the height gained since the last evaluation, which is added to the
        // current height rather than replacing it.
        transform.Position.Y +=
            height.Advance(controller.YMovementAccumulatedTime, controller.LastMovementCurveEvaluation);
    }
    if (controller.YMovementAccumulatedTime > kClimbSeconds) EndClimb(controller, transform);

    // `EntityPlatform` is set only for a climb onto a platform. The regular move and its contacts
    // are skipped then, so the platform's motion is copied from here on each tick.
    if (const auto* platform = frame.Find<Platform>(controller.EntityPlatform)) {
        controller.LastVelocity = platform->PositionDelta;
        controller.PlatformDeltaRotation = platform->RotationDelta;
    }
}

}  // namespace zovu::simulation
