/*
 * Switches a character's collider off at death and back on at respawn.
 */
#include "simulation/match/respawn/DeathSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::simulation {

void DeathSystem::OnEntityDeath(SimFrame& frame, EntityHandle entity) {
    if (auto* collider = frame.Find<ShapeCollider>(entity)) collider->Enabled = false;
}

void DeathSystem::OnRespawnEntity(SimFrame& frame, EntityHandle character) {
    // Respawn clears the dead flag here, but the death handler above does not set it. Each
    // component is optional and handled on its own.
    if (auto* state = frame.Find<DeathState>(character)) state->IsDead = false;
    if (auto* collider = frame.Find<ShapeCollider>(character)) collider->Enabled = true;
}

}  // namespace zovu::simulation
