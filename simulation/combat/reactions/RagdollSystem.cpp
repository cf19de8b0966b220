/*
 * Switches a character between mover control and free physics. Activation adds a sphere shape,
 * changes the collision layer and makes the body dynamic; deactivation undoes each of these. The
 * IsRagdoll component marks the state and remembers the layer to go back to, so the two calls work
 * as a pair.
 */
#include "simulation/combat/reactions/RagdollSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "platform/lockstep/physics/Shape.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {
namespace {

const RagdollConfig& ConfigOf(const SimFrame& frame) {
    return frame.Asset(InitDataOf(frame).RagdollConfig);
}

// An unknown layer name leaves the collider where it is.
void MoveToLayer(const SimFrame& frame, ShapeCollider& collider, std::string_view name) {
    collider.Layer = PhysicsSettings::Of(frame).FindLayer(name).value_or(collider.Layer);
}

}  // namespace

void RagdollSystem::ActivateRagdoll(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce) {
    const auto* receiver = frame.Find<RagdollReceiver>(entity);
    // A second activation has to stop here, or it would record the ragdoll layer as the one to
    // restore and add another sphere.
    if (!receiver || frame.Has<IsRagdoll>(entity)) return;
    // Caps the length and keeps the direction: with a limit of 50, a punch of 120 becomes 50.
    if (punchForce.Length() > receiver->ForceLimit) punchForce = punchForce.Normalized() * receiver->ForceLimit;

    const RagdollConfig& config = ConfigOf(frame);
    auto& collider = frame.Get<ShapeCollider>(entity);
    const FixedString32 defaultLayer(PhysicsSettings::Of(frame).LayerName(collider.Layer));
    // The tag lets deactivation find and remove this shape without touching the others.
    collider.AddShape(frame, Shape::Sphere(config.SphereRadius, {0, config.SphereYOffset, 0}, config.SphereTag));
    MoveToLayer(frame, collider, config.RagdollLayer);

    if (auto* mover = frame.Find<CharacterMover>(entity)) mover->Velocity = {};
    auto& body = frame.Get<DynamicBody>(entity);
    // Has to come before the force, since a kinematic body doesn't respond to forces.
    body.IsKinematic = false;
    body.AddForce(punchForce);

    frame.Add(entity, IsRagdoll{defaultLayer});
    frame.Raise(EventToggleRagdoll{entity, true});
}

void RagdollSystem::DeactivateRagdoll(SimFrame& frame, EntityHandle entity) {
    const auto* ragdoll = frame.Find<IsRagdoll>(entity);
    // Makes the call harmless for a character that is on its feet, as respawn and death call it
    // without checking.
    if (!ragdoll) return;

    const RagdollConfig& config = ConfigOf(frame);
    auto& collider = frame.Get<ShapeCollider>(entity);
    collider.RemoveShapes(frame, config.SphereTag);
    MoveToLayer(frame, collider, ragdoll->DefaultLayer.View());

    auto& body = frame.Get<DynamicBody>(entity);
    body.Velocity = {};
    body.IsKinematic = true;

    auto& transform = frame.Get<EntityTransform>(entity);
    transform.Position.Y += config.WakeUpYOffset;
    // Keeps only the heading, so the character stands upright whichever way it fell.
    transform.Rotation = FixedQuaternion::Euler(0, transform.Rotation.ToEuler().Y, 0);

    // Comes after the layer has been restored, because the saved name lives in this component.
    frame.Remove<IsRagdoll>(entity);
    frame.Raise(EventToggleRagdoll{entity, false});
}

}  // namespace zovu::simulation
