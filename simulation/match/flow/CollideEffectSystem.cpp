/*
 * Raises an event with the contact point when a collision begins for an entity that has
 * CollideEffector; other contacts raise nothing.
 */
#include "simulation/match/flow/CollideEffectSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {

void CollideEffectSystem::CollisionEnter(SimFrame& frame, const CollisionContact& contact) {
    if (frame.Has<CollideEffector>(contact.Entity)) frame.Raise(EventCollideEffect{contact.Point});
}

}  // namespace zovu::simulation
