/*
 * Killing happens along two paths: a trigger contact raises a signal that is answered with a kill,
 * while a contact marker on a receiver is picked up by the filtered update.
 */
#include "simulation/match/respawn/LavaSystems.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/match/LevelComponents.h"

namespace zovu::simulation {

void LavaSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    if (frame.Has<Lava>(contact.Trigger) && frame.Has<LavaReceiver>(contact.Other)) {
        frame.Signal<CollideWithLavaSignal>(contact.Other);
    }
}

void LavaApplySystem::CollideWithLava(SimFrame& frame, EntityHandle entity) {
    Kill(frame, entity);
}

void LavaApplySystem::UpdateEntity(SimFrame& frame, EntityHandle entity, IsContactWithLava&, LavaReceiver&) {
    Kill(frame, entity);
    // The marker goes once it is acted on, so one contact kills once.
    frame.Remove<IsContactWithLava>(entity);
}

}  // namespace zovu::simulation
