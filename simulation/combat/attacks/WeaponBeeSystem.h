#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/movement/InputHolder.h"

namespace zovu::simulation {

/// Tracks the nearest other player for whoever holds a weapon that finds its own target.
class WeaponClosestToPlayerSystem final : public FilteredSystem<PlayerLink, IsSearchingClosestToPlayer>,
                                          public ChangeEquippedWeaponSignal,
                                          public PerformClosestToPlayerAttackSignal {
public:
    void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped, uint8_t slot) override;
    void PerformClosestToPlayerAttack(SimFrame& frame, EntityHandle attacker, IsSearchingClosestToPlayer search,
                                      ConfigRef<WeaponClosestToPlayerCapabilityConfig> capability) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link,
                      IsSearchingClosestToPlayer& search) override;
};

/// The swarm swaps its victim's forward and backward. It runs between the reading of input and movement.
class WeaponBeeSystem final : public FilteredSystem<BeeDebuff, InputHolder>, public PerformBeeWeaponAttackSignal {
public:
    void PerformBeeWeaponAttack(SimFrame& frame, EntityHandle attacker, EntityHandle target,
                                ConfigRef<WeaponBeeCapabilityConfig> capability) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle victim, BeeDebuff& debuff, InputHolder& input) override;
};

}  // namespace zovu::simulation
