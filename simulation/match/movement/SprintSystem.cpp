/*
 * Moves stamina up or down by the sprint button and derives the movement state from it, only while
 * the match is running.
 */
#include "simulation/match/movement/SprintSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::simulation {

void SprintSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, SprintController& sprint, InputHolder& input) {
    if (GlobalsOf(frame).GameController.State != GameState::Running) return;
    const SprintConfig& config = frame.Asset(InitDataOf(frame).SprintConfig);

    // Holding the button without being able to sprint neither drains nor restores: stamina stays
    // and the state falls back to walking.
    const bool drains = input.Sprint && sprint.CanSprint && sprint.Stamina > 0;
    const bool regenerates = !input.Sprint;
    // A thief's stamina and state stay frozen here.
    if ((drains || regenerates) && IsCarryingStolenItem(frame, entity)) return;

    if (drains) {
        sprint.Stamina = Max(sprint.Stamina - config.StaminaDrainRate * frame.DeltaTime(), 0);
        // The threshold applies to the start only. With a threshold of 20, a character at 15
        // merely runs, but one already sprinting goes on sprinting until nothing is left.
        const bool sprints = sprint.Stamina >= config.SprintStartThreshold || sprint.State == MovementState::Sprinting;
        sprint.State = sprints ? MovementState::Sprinting : MovementState::Running;
    } else {
        if (regenerates)
            sprint.Stamina = Min(sprint.Stamina + config.StaminaRegenRate * frame.DeltaTime(), config.MaxStamina);
        sprint.State = MovementState::Walking;
    }

    if (sprint.Stamina == sprint.PreviousStamina) return;
    // Sent as a share of the maximum: 30 of 120 gives 0.25.
    frame.Raise(EventOnStaminaValueChanged{entity, sprint.Stamina / config.MaxStamina});
    sprint.PreviousStamina = sprint.Stamina;
}

}  // namespace zovu::simulation
