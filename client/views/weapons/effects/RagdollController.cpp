/*
 * Switches the follow camera's default layer collision off when the local player's ragdoll becomes
 * active and on again when it ends. Without a camera the event has no effect.
 */
#include "client/views/weapons/effects/RagdollController.h"

#include "client/session/SimEvents.h"
#include "client/session/camera/PlayerFollowCamera.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void RagdollController::OnCreate() {
    SubscribeLocal(this, &EventToggleRagdoll::Entity, [](const auto& event) {
        if (auto* camera = PlayerFollowCamera::Instance()) camera->ToggleDefaultLayerCollision(!event.IsActive);
    });
}

}  // namespace zovu::client
