/*
 * Spawns confetti at the position that each respawn event carries, converted from the simulation's
 * vector type, and without a filter on whose event it is.
 */
#include "client/views/checkpoints/RespawnPositionParticleSpawner.h"

#include "client/session/SimEvents.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using simulation::EventRespawnPositionChanged;

void RespawnPositionParticleSpawner::OnCreate() {
    Subscribe<EventRespawnPositionChanged>(this, [this](const EventRespawnPositionChanged& change) {
        engine::ParticleSystem::Spawn("Confetti", ToVector(change.newPosition), &Object());
    });
}

}  // namespace zovu::client
