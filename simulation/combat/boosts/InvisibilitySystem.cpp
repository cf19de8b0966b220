/*
 * Keeps a character invisible for as long as it holds an IsInvisible component. Activation adds or
 * extends the component, the tick update counts it down, and both the update and a negative repeat
 * grant end it through DeactivateInvisibility.
 */
#include "simulation/combat/boosts/InvisibilitySystem.h"

#include "simulation/combat/weapons/Weapons.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"

namespace zovu::simulation {

// With 2 left of 5, a new grant of 3 sets the timer to 3 and keeps the total at 5.
void InvisibilitySystem::ActivateInvisibility(SimFrame& frame, EntityHandle character, Fixed64 duration) {
    auto* invisible = frame.Find<IsInvisible>(character);
    if (!invisible) {
        frame.Add(character, IsInvisible{duration, duration});
        frame.Raise(EventOnPlayerChangeVisibility{character, false});
    } else if (duration < 0) {
        DeactivateInvisibility(frame, character);
    } else {
        *invisible = {Max(invisible->Timer, duration), Max(invisible->TotalDuration, duration)};
    }
}

void InvisibilitySystem::DeactivateInvisibility(SimFrame& frame, EntityHandle character) {
    frame.Remove<IsInvisible>(character);
    frame.Raise(EventOnPlayerChangeVisibility{character, true});
}

void InvisibilitySystem::UpdateEntity(SimFrame& frame, EntityHandle character, IsInvisible& invisible) {
    const bool isExposed =
        frame.Has<IsRagdoll>(character) || frame.Has<IsStun>(character) || IsCarryingStolenItem(frame, character);
    // A negative total skips the countdown, so only exposure ends an endless grant here.
    if (isExposed || (invisible.TotalDuration >= 0 && CountDown(frame, invisible.Timer)))
        DeactivateInvisibility(frame, character);
}

}  // namespace zovu::simulation
