#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {

/// Fires the rope, which stuns what it catches and ties it to the shooter.
class WeaponPullRopeSystem final : public SignalsOnlySystem,
                                   public PerformPullRopeAttackSignal,
                                   public OnPullRopeDestroyedSignal,
                                   public ChangeEquippedWeaponSignal {
public:
    void PerformPullRopeAttack(SimFrame& frame, EntityHandle shooter, FixedVector3 aimPosition,
                               FixedVector3 cameraPosition,
                               ConfigRef<WeaponPullRopeCapabilityConfig> capability) override;
    void OnPullRopeDestroyed(SimFrame& frame, EntityHandle rope) override;
    void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped, uint8_t slot) override;
};

/// Keeps a rope's ends on its two characters until it runs out.
class PullRopeSystem final : public FilteredSystem<PullRope> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PullRope& rope) override;
};

}  // namespace zovu::simulation
