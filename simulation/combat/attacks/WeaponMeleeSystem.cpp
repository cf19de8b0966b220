/*
 * Handles the charging of a melee weapon, from the press to the release or to a stun that breaks
 * it off. StartMeleeAttack adds a charge and a request to the character, and the two are removed
 * together. Release turns them into a PerformMeleeAttackSignal and leaves the weapon in use,
 * because the swing stops as soon as it is not. A stun drops both without a swing and ends the use
 * itself.
 */
#include "simulation/combat/attacks/WeaponMeleeSystem.h"

#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::simulation {
namespace {

// Sent in place of a level when a charge is over, by release or by stun.
constexpr int kNoCharge = -1;

void Release(SimFrame& frame, EntityHandle character, const MeleeAttackRequest& request) {
    const auto* charge = frame.Find<WeaponAccumulateCharge>(character);
    if (!charge) return;

    // The cooldown starts at release, so time spent charging does not count toward it, and a
    // charge broken by a stun starts none here.
    StartCooldown(frame, request.WeaponEntity, frame.Asset(request.WeaponMeleeAttackCapabilityConfig));
    frame.Raise(EventOnAttackChargeLevelChanged{character, kNoCharge});
    frame.Signal<PerformMeleeAttackSignal>(character, request.WeaponMeleeAttackCapabilityConfig, charge->ChargeLevel);
    // The request and the charge are references into these components, so both are removed only
    // after their last use.
    frame.Remove<MeleeAttackRequest>(character);
    frame.Remove<WeaponAccumulateCharge>(character);
}

}  // namespace

void WeaponMeleeSystem::StartMeleeAttack(SimFrame& frame, EntityHandle character, EntityHandle weapon,
                                         ConfigRef<WeaponMeleeAttackCapabilityConfig> capability) {
    const WeaponMeleeAttackCapabilityConfig& config = frame.Asset(capability);
    frame.Add(character, WeaponAccumulateCharge{.ChargePerSecond = config.ChargePerSecond,
                                                .ChargeReloadingTime = config.ChargeReloadingTime,
                                                .ChargeValue_1 = config.ChargeValue_1,
                                                .ChargeValue_2 = config.ChargeValue_2,
                                                .ChargeValue_3 = config.ChargeValue_3,
                                                .MaxChargeValue = config.MaxChargeValue});
    frame.Add(character, MeleeAttackRequest{capability, weapon});
}

void WeaponMeleeSystem::UpdateEntity(SimFrame& frame, EntityHandle character, MeleeAttackRequest& request,
                                     InputHolder& input) {
    // The attack goes off at the first update in which the charge input is no longer held.
    if (!input.ChargeAttack) Release(frame, character, request);
}

void WeaponMeleeSystem::ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon, uint8_t) {
    // Changing weapons releases the swing with the charge reached so far. The request remembers
    // the weapon it began with, so the cooldown falls on that one and not on the new one.
    if (const auto* request = frame.Find<MeleeAttackRequest>(character)) Release(frame, character, *request);
}

void WeaponMeleeSystem::OnEntityStun(SimFrame& frame, EntityHandle entity) {
    // Kept as two separate statements, since joining the calls with || would skip the second
    // removal whenever the first succeeds.
    const bool hadRequest = frame.Remove<MeleeAttackRequest>(entity);
    const bool hadCharge = frame.Remove<WeaponAccumulateCharge>(entity);
    if (hadCharge) frame.Raise(EventOnAttackChargeLevelChanged{entity, kNoCharge});
    // A stunned character that was not charging keeps its in-use state, which may belong to
    // another kind of weapon.
    if (hadRequest || hadCharge) EndUse(frame, entity);
}

}  // namespace zovu::simulation
