/*
 * Turns a finish trigger or a direct request into a one-time mark, a signal and an event.
 */
#include "simulation/match/respawn/FinishSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {

void FinishSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    if (frame.Has<FinishLine>(contact.Trigger)) TryPerformFinish(frame, contact.Other);
}

void FinishSystem::TryPerformFinish(SimFrame& frame, EntityHandle entity) {
    // The mark doubles as the guard against finishing twice.
    if (!frame.Has<FinishReceiver>(entity) || frame.Has<Finished>(entity)) return;
    // Added before the signal, so a handler that tries to finish the same entity again is stopped
    // above.
    frame.Add<Finished>(entity);
    frame.Signal<FinishedSignal>(entity);
    frame.Raise(EventOnEntityFinished{entity});
}

void FinishSystem::OnRespawnEntity(SimFrame& frame, EntityHandle character) {
    // Lets the character finish again after a respawn.
    frame.Remove<Finished>(character);
}

}  // namespace zovu::simulation
