/*
 * Declares a system that is updated once per tick for characters holding both a MeleeAttackRequest
 * and an InputHolder, so a character without a request is not visited. Between updates, three
 * signals reach the same system: the start of an attack, a change of the equipped weapon and a
 * stun.
 */
#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponSignals.h"
#include "simulation/schema/movement/InputHolder.h"

namespace zovu::simulation {

/// Holds a melee attack from the press of the button to its release.
class WeaponMeleeSystem final : public FilteredSystem<MeleeAttackRequest, InputHolder>,
                                public StartMeleeAttackSignal,
                                public ChangeEquippedWeaponSignal,
                                public OnEntityStunSignal {
public:
    void StartMeleeAttack(SimFrame& frame, EntityHandle character, EntityHandle weapon,
                          ConfigRef<WeaponMeleeAttackCapabilityConfig> capability) override;
    void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped, uint8_t slot) override;
    void OnEntityStun(SimFrame& frame, EntityHandle entity) override;

private:
    // Private, so it is reached through the FilteredSystem base, which supplies both components by
    // reference.
    void UpdateEntity(SimFrame& frame, EntityHandle character, MeleeAttackRequest& request,
                      InputHolder& input) override;
};

}  // namespace zovu::simulation
