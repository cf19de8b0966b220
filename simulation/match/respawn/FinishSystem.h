#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Marks a character `Finished` at a finish line, be that an entity or a static trigger, until it respawns.
class FinishSystem final : public SignalsOnlySystem,
                           public TriggerEnterSignal,
                           public TryPerformFinishSignal,
                           public OnRespawnEntitySignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    void TryPerformFinish(SimFrame& frame, EntityHandle entity) override;
    void OnRespawnEntity(SimFrame& frame, EntityHandle character) override;
};

}  // namespace zovu::simulation
