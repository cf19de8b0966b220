#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {

/// Takes a trap out of the inventory and sets it on the ground ahead.
class WeaponDeployableSystem final : public SignalsOnlySystem, public StartDeployWeaponSignal {
public:
    void StartDeployWeapon(SimFrame& frame, EntityHandle user,
                           ConfigRef<WeaponDeployableCapabilityConfig> capability) override;
};

/// A trap holds the first other player who steps into it, and then goes.
class WeaponMantrapSystem final : public FilteredSystem<Mantrap>,
                                  public TriggerEnterSignal,
                                  public ComponentRemovedSignal<WeaponInventory> {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    /// A character that goes takes its unsprung traps along.
    void ComponentRemoved(SimFrame& frame, EntityHandle character, WeaponInventory& inventory) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Mantrap& trap) override;
};

}  // namespace zovu::simulation
