#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Moves a character's respawn pose to the checkpoint that it enters, be that an entity or a static trigger.
class RespawnPointChangeSystem final : public SignalsOnlySystem,
                                       public TriggerEnterSignal,
                                       public ChangeRespawnPositionSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    void ChangeRespawnPosition(SimFrame& frame, EntityHandle entity, FixedVector3 newPosition,
                               FixedQuaternion newRotation) override;
};

/// Reports each checkpoint the first time that a player reaches it.
class VisitRespawnPointsSystem final : public SignalsOnlySystem, public OnRespawnPositionChangedSignal {
public:
    void OnRespawnPositionChanged(SimFrame& frame, EntityHandle character, FixedVector3 newPosition) override;
};

}  // namespace zovu::simulation
