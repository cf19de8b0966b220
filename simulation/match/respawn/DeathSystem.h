#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Takes a dead character's collider out of the world until it respawns.
class DeathSystem final : public SignalsOnlySystem, public OnEntityDeathSignal, public OnRespawnEntitySignal {
public:
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override;
    void OnRespawnEntity(SimFrame& frame, EntityHandle character) override;
};

}  // namespace zovu::simulation
