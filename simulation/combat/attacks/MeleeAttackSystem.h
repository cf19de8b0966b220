#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {

/// Runs a swing, which looks at each entity once and strikes at most one a tick.
class MeleeAttackSystem final : public FilteredSystem<EquippedWeapon, IsMeleeAttack>, public PerformMeleeAttackSignal {
public:
    void PerformMeleeAttack(SimFrame& frame, EntityHandle character,
                            ConfigRef<WeaponMeleeAttackCapabilityConfig> capability, int32_t chargeLevel) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle character, EquippedWeapon& equipped, IsMeleeAttack& swing) override;
};

}  // namespace zovu::simulation
