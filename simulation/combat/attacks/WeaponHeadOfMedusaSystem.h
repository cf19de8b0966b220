#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"
#include "simulation/schema/movement/InputHolder.h"

namespace zovu::simulation {

/// Shows the reach of an area weapon while it is in hand, and hands its use to the weapon's own system.
class WeaponAreaOfEffectSystem final : public SignalsOnlySystem,
                                       public ChangeEquippedWeaponSignal,
                                       public PerformAreaOfEffectAttackSignal {
public:
    void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped, uint8_t slot) override;
    void PerformAreaOfEffectAttack(SimFrame& frame, EntityHandle attacker,
                                   ConfigRef<WeaponAreaOfEffectCapabilityConfig> capability) override;
};

/// Turns everyone around the attacker to stone for a while.
class WeaponHeadOfMedusaSystem final : public FilteredSystem<HeadOfMedusaDebuff, InputHolder>,
                                       public PerformHeadOfMedusaWeaponAttackSignal {
public:
    void PerformHeadOfMedusaWeaponAttack(SimFrame& frame, EntityHandle attacker,
                                         ConfigRef<WeaponHeadOfMedusaCapabilityConfig> capability) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle victim, HeadOfMedusaDebuff& debuff, InputHolder& input) override;
};

}  // namespace zovu::simulation
