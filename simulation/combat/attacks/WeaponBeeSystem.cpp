/*
 * Finds a target for weapons that aim themselves, and runs the bee attack that uses it. Equipping
 * such a weapon starts a search on the character, each tick renews the nearest player in it, and
 * an attack passes that choice on to WeaponBeeSystem. The victim then carries a BeeDebuff that
 * alters its movement input until the timer runs out.
 */
#include "simulation/combat/attacks/WeaponBeeSystem.h"

#include "simulation/combat/weapons/Weapons.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Input.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::simulation {

void WeaponClosestToPlayerSystem::ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped,
                                                       uint8_t /*slot*/) {
    if (const auto* config = CapabilityOf<WeaponClosestToPlayerCapabilityConfig>(frame, equipped.WeaponEntity,
                                                                                 WeaponType::ClosestToPlayer)) {
        // Replaces any earlier search, so going from one such weapon to another takes the new
        // distance and forgets the old choice.
        frame.Set(character, IsSearchingClosestToPlayer{.PlayerEntity = character, .Distance = config->Distance});
    } else if (frame.Remove<IsSearchingClosestToPlayer>(character)) {
        // The empty entity tells listeners that nobody is selected any more. It is sent only if a
        // search was really running.
        frame.Raise(EventOnNewClosestToPlayerSelected{character, {}});
    }
}

void WeaponClosestToPlayerSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& /*link*/,
                                               IsSearchingClosestToPlayer& search) {
    const EntityHandle closest = ClosestOtherPlayer(frame, character, search.Distance);
    // Stores the new choice and compares the old one in one step, so the event goes out only on a
    // change, including a change to nobody.
    if (std::exchange(search.ClosestEntity, closest) != closest)
        frame.Raise(EventOnNewClosestToPlayerSelected{character, closest});
}

void WeaponClosestToPlayerSystem::PerformClosestToPlayerAttack(
    SimFrame& frame, EntityHandle attacker, IsSearchingClosestToPlayer search,
    ConfigRef<WeaponClosestToPlayerCapabilityConfig> capability) {
    // Only a bee configuration is passed on. A missing asset also ends up as null here.
    if (const auto* bees = dynamic_cast<const WeaponBeeCapabilityConfig*>(frame.FindAsset(capability))) {
        frame.Signal<PerformBeeWeaponAttackSignal>(attacker, search.ClosestEntity, RefTo(*bees));
    }
}

void WeaponBeeSystem::PerformBeeWeaponAttack(SimFrame& frame, EntityHandle attacker, EntityHandle target,
                                             ConfigRef<WeaponBeeCapabilityConfig> capability) {
    const WeaponBeeCapabilityConfig& config = frame.Asset(capability);
    if (auto* debuff = frame.Find<BeeDebuff>(target)) {
        // A second swarm does not add up. With 2 seconds left and a duration of 5 the timer
        // becomes 5, with 6 left it stays 6, and no new start event is raised.
        debuff->Timer = Max(debuff->Timer, config.Duration);
    } else if (frame.Exists(target)) {  // It was chosen a tick ago, and may have left since.
        frame.Add(target, BeeDebuff{capability, target, config.CameraDistance, config.Duration});
        frame.Raise(EventOnStartBeeWeaponDebuff{target, config.CameraDistance});
    }
    // Reached even when the target has gone, or the attacker would stay in use.
    EndUse(frame, attacker);
}

void WeaponBeeSystem::UpdateEntity(SimFrame& frame, EntityHandle victim, BeeDebuff& debuff, InputHolder& input) {
    // Comes before the countdown, so the tick in which the timer runs out is still inverted.
    if (debuff.Timer > 0) input.MoveDirection = MovementDirectionHelper::InvertPackedDirection(input.MoveDirection);
    if (!CountDown(frame, debuff.Timer)) return;

    frame.Raise(EventOnEndBeeWeaponDebuff{victim});
    frame.Remove<BeeDebuff>(victim);
}

}  // namespace zovu::simulation
