#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/combat/Collectibles.h"

namespace zovu::simulation {

/// Puts a pickup, drawn from its candidates, on each spawn point.
class CollectibleSpawnSystem final : public SignalsOnlySystem {
public:
    void OnInit(SimFrame& frame) override;
};

/// Rewards a character that stands in a pickup long enough. It only looks at the cash: the client pays.
class CollectibleSystem final : public FilteredSystem<Collectible>,
                                public TriggerEnterSignal,
                                public TriggerExitSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    void TriggerExit(SimFrame& frame, const TriggerContact& contact) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Collectible& pickup) override;
};

}  // namespace zovu::simulation
