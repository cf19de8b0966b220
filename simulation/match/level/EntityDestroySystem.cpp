/*
 * Destroys entities on trigger contacts or by their distance from the origin, each route with
 * components of its own.
 */
#include "simulation/match/level/EntityDestroySystem.h"

namespace zovu::simulation {

// Both sides must be marked, and it is the other entity that goes, not the trigger.
void EntityDestroySystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    if (frame.Has<DestroyerOnTrigger>(contact.Trigger) && frame.Has<DestroyableOnTrigger>(contact.Other)) {
        frame.Destroy(contact.Other);
    }
}

void EntityDestroySystem::TriggerExit(SimFrame& frame, const TriggerContact& contact) {
    if (frame.Has<DestroyerOnTriggerExit>(contact.Trigger) && frame.Has<DestroyableOnTriggerExit>(contact.Other)) {
        frame.Destroy(contact.Other);
    }
}

void EntityDestroySystem::UpdateEntity(SimFrame& frame, EntityHandle entity, DestroyableByDistance& limit,
                                       EntityTransform& transform) {
    // Height counts too, and reaching the limit exactly is enough.
    if (transform.Position.Length() >= limit.DistanceToBeDestroy) frame.Destroy(entity);
}

}  // namespace zovu::simulation
