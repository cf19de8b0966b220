/*
 * Carries out a melee swing from the signal that starts it to the event that ends it.
 * PerformMeleeAttack puts an IsMeleeAttack on the character, and UpdateEntity then strikes each
 * tick until the time is up or the weapon is no longer in use. The component's Hits list carries
 * the entities already examined from tick to tick, so it has to be allocated before the first
 * Strike resolves it.
 */
#include "simulation/combat/attacks/MeleeAttackSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::simulation {
namespace {

/// Returns whether the entity reacted.
bool ApplyHit(SimFrame& frame, EntityHandle attacker, const IsMeleeAttack& swing, const QueryHit& hit) {
    const WeaponMeleeAttackCapabilityConfig& config = frame.Asset(swing.WeaponMeleeAttackCapabilityConfig);
    // Level 1 gives the plain strength. With a scale of 0.5, level 3 turns 10 into 10 + 10 * (0.5
    // * 2) = 20.
    const auto charged = [&](Fixed64 strength) {
        return strength + strength * (config.ScalePerChargePower * (Fixed64(swing.ChargeLevel) - 1));
    };
    const EntityHandle victim = hit.Entity;
    // A Marketable entity counts as struck even if none of the reactions below applies to it.
    bool isStruck = frame.Has<Marketable>(victim);

    if (frame.Has<ForceReceiver>(victim)) {
        const FixedVector3 localPoint = hit.Point - frame.Get<EntityTransform>(victim).Position;
        frame.Signal<AddImpulseSignal>(victim, charged(config.ObjectsPunchForce), -hit.Normal, localPoint);
        isStruck = true;
    }
    if (const auto* health = frame.Find<Health>(victim)) {
        // Damage is queued on the victim here, and its health is not changed on the spot.
        frame.Resolve(health->DamageToAbsorb).Add({attacker, victim, charged(config.Damage)});
        isStruck = true;
    }
    if (frame.Has<Stunable>(victim)) {
        frame.Signal<AddStunLevelSignal>(victim, swing.ChargeLevel, -(hit.Normal * charged(config.KnockbackForce)));
        isStruck = true;
    }
    return isStruck;
}

void Strike(SimFrame& frame, EntityHandle attacker, const IsMeleeAttack& swing) {
    const WeaponMeleeAttackCapabilityConfig& config = frame.Asset(swing.WeaponMeleeAttackCapabilityConfig);
    const FixedVector3 point = PointInFront(frame.Get<EntityTransform>(attacker), config);
    const auto examined = frame.Resolve(swing.Hits);

    for (const QueryHit& hit :
         OverlapSphere(frame, point, config.AttackRadius, {config.AttackLayers, QueryFlags::All, attacker})) {
        if (!hit.Entity || examined.Contains(hit.Entity)) continue;
        // Marked before the hit is tried, so an entity that does not react is not tried again in
        // this swing. It does not use up the tick either, and the search goes on to the next one.
        examined.Add(hit.Entity);
        if (ApplyHit(frame, attacker, swing, hit)) return;
    }
}

}  // namespace

void MeleeAttackSystem::PerformMeleeAttack(SimFrame& frame, EntityHandle character,
                                           ConfigRef<WeaponMeleeAttackCapabilityConfig> capability,
                                           int32_t chargeLevel) {
    const WeaponMeleeAttackCapabilityConfig& config = frame.Asset(capability);
    // A swing already under way keeps its charge, its time left and its list of hits.
    if (!frame.Has<IsMeleeAttack>(character)) {
        frame.Allocate(frame.Add(character, IsMeleeAttack{chargeLevel, {}, capability, config.AttackDuration}).Hits);
    }
    const FixedVector3 point = PointInFront(frame.Get<EntityTransform>(character), config);
    frame.Raise(EventOnStartMeleeAttack{character, point, config.AttackRadius, config.AttackDuration});
}

void MeleeAttackSystem::UpdateEntity(SimFrame& frame, EntityHandle character, EquippedWeapon& equipped,
                                     IsMeleeAttack& swing) {
    // In-use is tested first, so a swing cut short from outside ends without another strike.
    if (equipped.IsInUse && !CountDown(frame, swing.AttackTime)) return Strike(frame, character, swing);

    equipped.IsInUse = false;
    frame.Remove<IsMeleeAttack>(character);
    frame.Raise(EventOnStopMeleeAttack{character});
}

}  // namespace zovu::simulation
