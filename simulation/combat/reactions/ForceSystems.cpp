/*
 * Turns contacts and pending requests into forces on dynamic bodies. Contacts shove at once, while
 * AdditionalForce and AdditionalImpulse wait as components until the next update applies and
 * removes them. Shoves and forces share PushOn, which bends the motion towards the push; impulses
 * are applied as given.
 */
#include "simulation/combat/reactions/ForceSystems.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/combat/ReactionConfigs.h"

namespace zovu::simulation {
namespace {

/// A body that already moves too fast across the push is only steered into line.
FixedVector3 PushOn(const DynamicBody& body, const ForceReceiver& receiver, const FixedVector3& direction,
                    Fixed64 strength) {
    // The deviation is the velocity minus the same speed along the push, so direction must have
    // unit length. Take velocity (3, 0, 0), direction (0, 0, 1) and strength 10: the deviation is
    // (3, 0, -3), about 4.24 long. Under a limit of 5 the result is (0, 0, 13), strength plus
    // speed along the push. Under a limit of 4 it is (-3, 0, 3), the correction alone.
    const FixedVector3 deviation = (body.Velocity.Normalized() - direction) * body.Velocity.Length();
    return deviation.Length() < receiver.ForceLimit ? body.Velocity + direction * strength - deviation : -deviation;
}

// Returns false when the two don't fit their roles, which tells the caller to try them the other
// way round.
bool TryShove(SimFrame& frame, EntityHandle pusher, EntityHandle pushed, const FixedVector3& direction,
              const FixedVector3& point) {
    const auto* applicator = frame.Find<ForceApplicator>(pusher);
    const auto* mover = frame.Find<CharacterMover>(pusher);
    const auto* receiver = frame.Find<ForceReceiver>(pushed);
    auto* body = frame.Find<DynamicBody>(pushed);
    if (!applicator || !mover || !receiver || !body) return false;

    const ForceApplicatorConfig& config = frame.Asset(applicator->Config);
    const Fixed64 strength = mover->Grounded ? config.ForceOnTheGround : config.ForceOnTheAir;
    body->AddForceAt(PushOn(*body, *receiver, direction, strength), point, frame.Get<EntityTransform>(pushed));
    return true;
}

}  // namespace

void ForceApplicationSystem::CollisionStay(SimFrame& frame, const CollisionContact& contact) {
    // A contact is signalled from both sides, and pushes once.
    if (!contact.Other || contact.Other < contact.Entity) return;
    // The normal is taken to point from Other to Entity, so its negative pushes Other away. At
    // most one of the two gets shoved.
    if (!TryShove(frame, contact.Entity, contact.Other, -contact.Normal, contact.Point)) {
        TryShove(frame, contact.Other, contact.Entity, contact.Normal, contact.Point);
    }
}

void ForceApplicationSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, AdditionalForce& force,
                                          ForceReceiver& receiver, DynamicBody& body) {
    const auto& transform = frame.Get<EntityTransform>(entity);
    body.AddForceAt(PushOn(body, receiver, force.Direction, force.Force), transform.Position + force.LocalPoint,
                    transform);
    // Removed after one use, or the push would repeat on every tick.
    frame.Remove<AdditionalForce>(entity);
}

void ImpulseApplicationSystem::AddImpulse(SimFrame& frame, EntityHandle entity, Fixed64 impulseAmount,
                                          FixedVector3 direction, FixedVector3 localPoint) {
    // Without the height, the impulse acts level with the entity's position. The entity must have
    // a ForceReceiver.
    if (frame.Get<ForceReceiver>(entity).IgnoreY) localPoint.Y = 0;
    frame.Add(entity, AdditionalImpulse{impulseAmount, direction, localPoint});
}

void ImpulseApplicationSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, AdditionalImpulse& impulse,
                                            ForceReceiver& /*receiver*/, DynamicBody& body) {
    const auto& transform = frame.Get<EntityTransform>(entity);
    body.AddLinearImpulseAt(impulse.Direction * impulse.ImpulseAmount, transform.Position + impulse.LocalPoint,
                            transform);
    frame.Remove<AdditionalImpulse>(entity);
}

}  // namespace zovu::simulation
