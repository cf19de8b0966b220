#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/movement/InputHolder.h"

namespace zovu::simulation {

/// Starts a use of the weapon in hand. The weapon's own system delivers the effect and ends the use.
class WeaponUsageSystem final : public FilteredSystem<PlayerLink, InputHolder, EquippedWeapon> {
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link, InputHolder& input,
                      EquippedWeapon& equipped) override;
};

/// Builds up a melee attack's charge while the button is held.
class WeaponAccumulateChargeSystem final : public FilteredSystem<InputHolder, WeaponAccumulateCharge> {
    void UpdateEntity(SimFrame& frame, EntityHandle character, InputHolder& input,
                      WeaponAccumulateCharge& charge) override;
};

class WeaponCooldownSystem final : public FilteredSystem<Weapon, WeaponInCooldown> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Weapon& weapon, WeaponInCooldown& cooldown) override;
};

}  // namespace zovu::simulation
