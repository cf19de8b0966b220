/*
 * Keeps two linked states per entity: the level in Stunable and the running stun in IsStun. The
 * add signals either change the timer of a running stun or go through StartStun, which sets the
 * level, adds IsStun and, at full level, requests the ragdoll. The tick update counts the stun
 * down and ends it, and lets the level decay only while no stun runs. Ramming contacts feed in
 * through AddStunSignal.
 */
#include "simulation/combat/reactions/StunSystem.h"

#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::simulation {
namespace {

// Punch length that buys one second of light stun: a punch of 500 stuns for 0.5 seconds.
constexpr Fixed64 kPunchPerLightSecond = 1000;

const StunConfig& ConfigOf(const SimFrame& frame) {
    return frame.Asset(InitDataOf(frame).StunConfig);
}

bool IsFull(const SimFrame& frame, const Stunable& stunable) {
    return stunable.StunLevel >= ConfigOf(frame).StunLevelsCount;
}

void Announce(SimFrame& frame, EntityHandle entity, const Stunable& stunable) {
    frame.Raise(EventStunDataChanged{entity, stunable.StunLevel, stunable.ReduceStunLevelTimer,
                                     ConfigOf(frame).StunLevelReduceTime});
}

// Callers make sure that no stun is running. The level is written first because IsFull reads it,
// and IsStun is added before the signal so that listeners find it in place. A full stun stores no
// slide direction, as the ragdoll gets the whole punch instead.
void StartStun(SimFrame& frame, EntityHandle entity, int32_t level, const FixedVector3& punchForce, Fixed64 duration) {
    auto* stunable = frame.Find<Stunable>(entity);
    if (!stunable) return;

    *stunable = {level, ConfigOf(frame).StunLevelReduceTime};
    const bool isFull = IsFull(frame, *stunable);
    frame.Add(entity, IsStun{duration, isFull ? FixedVector3::Zero() : punchForce.Normalized()});
    frame.Signal<OnEntityStunSignal>(entity);
    if (isFull) frame.Signal<ActivateRagdollSignal>(entity, punchForce);
    Announce(frame, entity, *stunable);
}

void EndStun(SimFrame& frame, EntityHandle entity, Stunable& stunable) {
    frame.Remove<IsStun>(entity);
    // A light stun keeps its level, which then decays. A full one falls back to 0, or the next hit
    // would be full again.
    if (!IsFull(frame, stunable)) return;

    stunable.StunLevel = 0;
    frame.Signal<DeactivateRagdollSignal>(entity);
    Announce(frame, entity, stunable);
}

void DecayLevel(SimFrame& frame, EntityHandle entity, Stunable& stunable) {
    stunable.ReduceStunLevelTimer -= frame.DeltaTime();
    // Each lost level restarts the timer: with a reduce time of 3 seconds, level 2 takes about 6
    // seconds to reach 0.
    if (stunable.ReduceStunLevelTimer <= 0) stunable = {stunable.StunLevel - 1, ConfigOf(frame).StunLevelReduceTime};
    Announce(frame, entity, stunable);
}

// Signed share of the velocity along a unit direction. Velocity (3, 0, 4) along (0, 0, 1) gives 5
// * 0.8 = 4; moving the other way gives a negative value.
Fixed64 SpeedAlong(const FixedVector3& velocity, const FixedVector3& direction) {
    return velocity.Length() * Dot(velocity.Normalized(), direction);
}

}  // namespace

void StunSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, Stunable& stunable) {
    if (auto* stun = frame.Find<IsStun>(entity)) {
        stun->Timer -= frame.DeltaTime();
        if (stun->Timer <= 0) EndStun(frame, entity, stunable);
    } else if (stunable.StunLevel > 0) {
        DecayLevel(frame, entity, stunable);
    }
}

void StunSystem::AddStun(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce) {
    const StunConfig& config = ConfigOf(frame);
    if (auto* stun = frame.Find<IsStun>(entity)) {
        // Sets the timer back to the full time instead of adding to it, so repeated hits don't
        // pile up.
        stun->Timer = config.StunTime;
    } else {
        StartStun(frame, entity, config.StunLevelsCount, punchForce, config.StunTime);
    }
}

void StunSystem::AddStunLevel(SimFrame& frame, EntityHandle entity, int32_t additionalLevels, FixedVector3 punchForce) {
    const StunConfig& config = ConfigOf(frame);
    if (auto* stun = frame.Find<IsStun>(entity)) {
        stun->Timer = config.StunTime;
    } else if (const auto* stunable = frame.Find<Stunable>(entity)) {
        const auto level = static_cast<int32_t>(int64_t{stunable->StunLevel} + additionalLevels);
        // With a count of 3 and an entity at level 1, one more level and a punch of 500 give a
        // light stun of 0.5 seconds. Two more levels reach the count and give the full StunTime.
        const Fixed64 duration =
            level < config.StunLevelsCount ? punchForce.Length() / kPunchPerLightSecond : config.StunTime;
        StartStun(frame, entity, level, punchForce, duration);
    }
}

void StunSystem::AddStunWithDuration(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce, Fixed64 duration) {
    if (auto* stun = frame.Find<IsStun>(entity)) {
        // The longer time wins, so a short stun can't cut a long one.
        stun->Timer = Max(stun->Timer, duration);
    } else {
        StartStun(frame, entity, ConfigOf(frame).StunLevelsCount, punchForce, duration);
    }
}

void StunSystem::ReduceStunDuration(SimFrame& frame, EntityHandle entity, Fixed64 duration) {
    // Only moves the timer. The next update sees it at or below zero and ends the stun with its
    // ragdoll clean-up.
    if (auto* stun = frame.Find<IsStun>(entity)) stun->Timer -= duration;
}

// Sends no ragdoll signal, because RagdollSystem reacts to the same death itself.
void StunSystem::OnEntityDeath(SimFrame& frame, EntityHandle entity) {
    frame.Remove<IsStun>(entity);
    if (auto* stunable = frame.Find<Stunable>(entity)) {
        *stunable = {};
        Announce(frame, entity, *stunable);
    }
}

void StunByForceSystem::CollisionStay(SimFrame& frame, const CollisionContact& contact) {
    const auto* rammer = frame.Find<DynamicBody>(contact.Entity);
    const auto* victim = frame.Find<DynamicBody>(contact.Other);
    // Only Other is treated as the victim; a contact is signalled from both sides, so the roles
    // swap in the other call.
    if (!rammer || !victim || !frame.Has<Stunable>(contact.Other)) return;

    const Fixed64 rammerSpeed = SpeedAlong(rammer->Velocity, -contact.Normal);
    if (rammerSpeed - SpeedAlong(victim->Velocity, contact.Normal) > ConfigOf(frame).ForceLimitToBeStun) {
        // The punch points from the rammer to the victim and is as long as the rammer's speed
        // along that line.
        frame.Signal<AddStunSignal>(contact.Other, -(contact.Normal * rammerSpeed));
    }
}

void TutorialSystem::OnEntityStun(SimFrame& frame, EntityHandle entity) {
    if (frame.Has<IsAttackTutorialBot>(entity)) frame.Raise(EventAttackTutorialBotIsStunned{});
}

}  // namespace zovu::simulation
