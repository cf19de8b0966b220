/*
 * Shows an area weapon's radius while it is equipped, and carries out the attack that turns nearby
 * characters to stone. The attack goes from WeaponAreaOfEffectSystem by signal to
 * WeaponHeadOfMedusaSystem, which gives each victim both a HeadOfMedusaDebuff and a stun of the
 * same length. The debuff's timer decides when the end of the stone is announced, while the stun
 * is left to end by itself, so the two durations have to be kept equal.
 */
#include "simulation/combat/attacks/WeaponHeadOfMedusaSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"

namespace zovu::simulation {
namespace {

/// For each unit of the victim's speed, and one more, so that a standing victim topples too.
constexpr Fixed64 kTopplePunch = 100;

// Start and end both go through here, so the two events stay paired and carry the same state.
void AnnounceStone(SimFrame& frame, EntityHandle victim, bool isStone) {
    frame.Raise(EventToggleFreezeRagdoll{victim, isStone});
    frame.Raise(EventOnChangeHeadOfMedusaWeaponDebuff{victim, isStone});
}

void TurnPlayerIntoStone(SimFrame& frame, EntityHandle victim, const WeaponHeadOfMedusaCapabilityConfig& config) {
    if (auto* debuff = frame.Find<HeadOfMedusaDebuff>(victim)) {
        // Stone is prolonged and not added up. With 1 second left and a duration of 4 it becomes
        // 4, and with 6 left it stays 6.
        debuff->Timer = Max(debuff->Timer, config.StoneDuration);
        // Takes the debuff's timer and not the configured duration, so that the stun covers a
        // longer time still left. There is no punch and no second announcement, since the victim
        // is stone already.
        return frame.Signal<AddStunWithDurationSignal>(victim, FixedVector3::Zero(), debuff->Timer);
    }
    frame.Add(victim, HeadOfMedusaDebuff{RefTo(config), victim, config.StoneDuration});

    // The full stun's ragdoll sets the body loose and later stands it up. A light stun would only be prolonged, so
    // it has to make way.
    if (!frame.Has<IsRagdoll>(victim)) frame.Remove<IsStun>(victim);
    const Fixed64 speed = frame.Get<DynamicBody>(victim).Velocity.Length();
    // A victim at speed 4 gets (4 + 1) * 100 = 500 along its own forward direction, and one at
    // rest gets 100.
    const FixedVector3 punch = frame.Get<EntityTransform>(victim).Forward() * (speed + 1) * kTopplePunch;
    frame.Signal<AddStunWithDurationSignal>(victim, punch, config.StoneDuration);
    AnnounceStone(frame, victim, true);
}

}  // namespace

void WeaponAreaOfEffectSystem::ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped,
                                                    uint8_t /*slot*/) {
    if (const auto* config =
            CapabilityOf<WeaponAreaOfEffectCapabilityConfig>(frame, equipped.WeaponEntity, WeaponType::AreaOfEffect)) {
        // Set also covers a change between two area weapons, where the new radius replaces the old
        // one.
        frame.Set(character, IsAreaOfEffectRadiusVisibility{character, config->Radius});
        frame.Raise(EventOnAreaOfEffectRadiusVisibilityChanged{character, config->Radius});
    } else if (frame.Remove<IsAreaOfEffectRadiusVisibility>(character)) {
        // A radius of 0 marks the end of the display, and is sent only if there was one to end.
        frame.Raise(EventOnAreaOfEffectRadiusVisibilityChanged{character, 0});
    }
}

void WeaponAreaOfEffectSystem::PerformAreaOfEffectAttack(SimFrame& frame, EntityHandle attacker,
                                                         ConfigRef<WeaponAreaOfEffectCapabilityConfig> capability) {
    // The cast picks out the configuration that this attack understands, and gives null for a
    // missing asset as well.
    const auto* medusa = dynamic_cast<const WeaponHeadOfMedusaCapabilityConfig*>(frame.FindAsset(capability));
    if (!medusa) return;

    frame.Signal<PerformHeadOfMedusaWeaponAttackSignal>(attacker, RefTo(*medusa));
    frame.Raise(EventPerformHeadOfMedusaWeaponAttack{attacker});
    EndUse(frame, attacker);
}

void WeaponHeadOfMedusaSystem::PerformHeadOfMedusaWeaponAttack(
    SimFrame& frame, EntityHandle attacker, ConfigRef<WeaponHeadOfMedusaCapabilityConfig> capability) {
    const WeaponHeadOfMedusaCapabilityConfig& config = frame.Asset(capability);
    const FixedVector3& position = frame.Get<EntityTransform>(attacker).Position;

    // The shapes of one entity come in a row.
    EntityHandle lastTurned;
    for (const QueryHit& hit :
         OverlapSphere(frame, position, config.Radius, {.Flags = QueryFlags::All, .Ignored = attacker})) {
        // Without the first test, a victim's second shape would find the debuff just added and
        // signal the stun again. Entities that can't turn into ragdolls are passed over.
        if (hit.Entity == lastTurned || !frame.Has<RagdollReceiver>(hit.Entity)) continue;
        TurnPlayerIntoStone(frame, hit.Entity, config);
        lastTurned = hit.Entity;
    }
}

void WeaponHeadOfMedusaSystem::UpdateEntity(SimFrame& frame, EntityHandle victim, HeadOfMedusaDebuff& debuff,
                                            InputHolder& /*input*/) {
    // The input is not used here and only narrows the filter to entities that have an InputHolder.
    if (!CountDown(frame, debuff.Timer)) return;
    AnnounceStone(frame, victim, false);
    frame.Remove<HeadOfMedusaDebuff>(victim);
}

}  // namespace zovu::simulation
