/*
 * Turns a player's input into the use of the weapon in hand, builds up charge and runs cooldowns
 * down. WeaponUsageSystem checks once whether a use may start, then tries the capabilities by
 * weapon type and signals the one that fits. Starting a use sets IsInUse, which holds off further
 * uses until EndUse or a weapon change clears it. WeaponInCooldown blocks the weapon by its mere
 * presence, until WeaponCooldownSystem removes it.
 */
#include "simulation/combat/weapons/WeaponUsageSystem.h"

#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {
namespace {

// The cooldown belongs to the weapon entity and not to the character, so switching to another
// weapon gets round a wait but does not shorten it.
bool CanStartUse(const SimFrame& frame, EntityHandle character, const EquippedWeapon& equipped) {
    const bool isHelpless =
        frame.Has<IsStun>(character) || frame.Has<IsRagdoll>(character) || frame.Has<IsAirDrop>(character);
    return equipped.IsEquipped && !equipped.IsInUse && !isHelpless && !IsCarryingStolenItem(frame, character) &&
           !frame.Has<WeaponInCooldown>(equipped.WeaponEntity);
}

/// Starts the use and the cooldown of the weapon in hand, and returns its capability; none if it is of another class.
template <class Capability>
ConfigRef<Capability> StartUse(SimFrame& frame, EquippedWeapon& equipped, WeaponType type) {
    const auto* capability = CapabilityOf<Capability>(frame, equipped.WeaponEntity, type);
    // Nothing has been changed at this point, which is what lets UseWeapon try one type after
    // another until one fits.
    if (!capability) return {};
    if (type != WeaponType::MeleeAttack)
        StartCooldown(frame, equipped.WeaponEntity, *capability);  // A swing's starts at its release.
    equipped.IsInUse = true;
    return RefTo(*capability);
}

// Conditions on target and ground are tested before StartUse, because StartUse already spends the
// cooldown and marks the weapon as in use. A press that cannot work therefore costs nothing.
void UseWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon& equipped) {
    const auto* search = frame.Find<IsSearchingClosestToPlayer>(character);
    const auto* mover = frame.Find<CharacterMover>(character);
    const bool hasTarget = search && search->ClosestEntity;
    // A character without a mover counts as standing on the ground.
    const bool isOnGround = !mover || mover->Grounded;

    if (const auto melee = StartUse<WeaponMeleeAttackCapabilityConfig>(frame, equipped, WeaponType::MeleeAttack)) {
        return frame.Signal<StartMeleeAttackSignal>(character, equipped.WeaponEntity, melee);
    }
    if (const auto boost = StartUse<WeaponBoostCapabilityConfig>(frame, equipped, WeaponType::ActiveBoost)) {
        return frame.Signal<StartWeaponBoostSignal>(character, boost);
    }
    if (const auto area = StartUse<WeaponAreaOfEffectCapabilityConfig>(frame, equipped, WeaponType::AreaOfEffect)) {
        return frame.Signal<PerformAreaOfEffectAttackSignal>(character, area);
    }
    if (hasTarget) {
        const auto seeker =
            StartUse<WeaponClosestToPlayerCapabilityConfig>(frame, equipped, WeaponType::ClosestToPlayer);
        if (seeker) return frame.Signal<PerformClosestToPlayerAttackSignal>(character, *search, seeker);
    }
    if (isOnGround) {
        const auto deployable = StartUse<WeaponDeployableCapabilityConfig>(frame, equipped, WeaponType::Deployable);
        if (deployable) return frame.Signal<StartDeployWeaponSignal>(character, deployable);
    }
}

// Range weapons start here only, by the aim command. UseWeapon does not try that type, so the
// attack button alone leaves them idle.
void FireAimedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon& equipped,
                     const CommandUseAimWeapon& aim) {
    if (const auto rope = StartUse<WeaponPullRopeCapabilityConfig>(frame, equipped, WeaponType::RangeAttack)) {
        frame.Signal<PerformPullRopeAttackSignal>(character, aim.AimPosition, aim.CameraPosition, rope);
    }
}

// Turns the charge into a level from -1, for none, to 3. The thresholds must ascend, and reaching
// one counts as the next level: with thresholds 1, 2 and 3, a charge of 0.5 gives 0, 2 gives 2 and
// 3 gives 3.
int LevelOf(const WeaponAccumulateCharge& charge) {
    if (charge.ChargeValue <= 0) return -1;
    if (charge.ChargeValue < charge.ChargeValue_1) return 0;
    if (charge.ChargeValue < charge.ChargeValue_2) return 1;
    return charge.ChargeValue < charge.ChargeValue_3 ? 2 : 3;
}

}  // namespace

void WeaponUsageSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link, InputHolder& input,
                                     EquippedWeapon& equipped) {
    if (!CanStartUse(frame, character, equipped)) return;

    if (input.AttackWasPressed) UseWeapon(frame, character, equipped);
    if (const auto* aim = frame.Command<CommandUseAimWeapon>(link.Player))
        FireAimedWeapon(frame, character, equipped, *aim);
}

void WeaponAccumulateChargeSystem::UpdateEntity(SimFrame& frame, EntityHandle character, InputHolder& input,
                                                WeaponAccumulateCharge& charge) {
    // Letting go neither resets nor lowers the charge here, so the value stays for whoever reads
    // it next.
    if (!input.ChargeAttack) return;

    // Grows by time and not by ticks: at 2 per second, a tick of 0.25 seconds adds 0.5, up to the
    // maximum.
    charge.ChargeValue =
        Clamp(charge.ChargeValue + charge.ChargePerSecond * frame.DeltaTime(), 0, charge.MaxChargeValue);
    const int level = LevelOf(charge);
    // The exchange stores the new level and yields the old one, so the event is raised on a change
    // and not on each tick of charging.
    if (std::exchange(charge.ChargeLevel, level) != level)
        frame.Raise(EventOnAttackChargeLevelChanged{character, level});
}

void WeaponCooldownSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, Weapon& /*weapon*/,
                                        WeaponInCooldown& cooldown) {
    const bool isOver = CountDown(frame, cooldown.CooldownRemaining);
    // Raised before the removal, so listeners also get the final 0: with 0.5 seconds left and
    // ticks of 0.25, they hear 0.25 and then 0.
    frame.Raise(EventWeaponCooldownChanged{entity, cooldown.CooldownRemaining});
    if (isOver) frame.Remove<WeaponInCooldown>(entity);
}

}  // namespace zovu::simulation
