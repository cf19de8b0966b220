#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Notices who enters a lava entity. That includes ragdolls and karts, which have no mover to report it.
class LavaSystem final : public SignalsOnlySystem, public TriggerEnterSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
};

class LavaApplySystem final : public FilteredSystem<IsContactWithLava, LavaReceiver>, public CollideWithLavaSignal {
public:
    void CollideWithLava(SimFrame& frame, EntityHandle entity) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, IsContactWithLava&, LavaReceiver&) override;
};

}  // namespace zovu::simulation
