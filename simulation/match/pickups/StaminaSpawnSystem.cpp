/*
 * Tops up a character's sprint stamina from a taken pickup, then removes that pickup through the
 * base's count.
 */
#include "simulation/match/pickups/StaminaSpawnSystem.h"

#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementConfigs.h"

namespace zovu::simulation {

void StaminaSpawnSystem::OnStaminaPickedUp(SimFrame& frame, EntityHandle staminaRef, EntityHandle characterRef) {
    if (auto* sprint = frame.Find<SprintController>(characterRef)) {
        const Fixed64 maxStamina = frame.Asset(InitDataOf(frame).SprintConfig).MaxStamina;
        // The sum is capped: with 80 left, a pickup of 30 and a maximum of 100, the result is 100.
        sprint->Stamina = Min(sprint->Stamina + frame.Get<StaminaComponent>(staminaRef).Amount, maxStamina);
    }
    // Outside the branch, so a character without a sprint controller still uses the pickup up.
    Consume(frame, staminaRef);
}

void StaminaSpawnSystem::SetAmount(SimFrame& frame, EntityHandle pickup, const StaminaSpawnComponent& spawner) const {
    frame.Set(pickup, StaminaComponent{frame.Asset(spawner.Config).StaminaAmount});
}

}  // namespace zovu::simulation
