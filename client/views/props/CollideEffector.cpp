/*
 * Spawns the "Bump" particles at the point carried by each collide event, converted from the
 * simulation's vector type, from the component's creation on.
 */
#include "client/views/props/CollideEffector.h"

#include "client/session/SimEvents.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;

void CollideEffector::OnCreate() {
    Subscribe<simulation::EventCollideEffect>(
        this, [this](const auto& event) { ParticleSystem::Spawn("Bump", ToVector(event.Point), &Object()); });
}

}  // namespace zovu::client
