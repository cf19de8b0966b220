/*
 * Moves component timers on by one tick, for attack animations, spawners and hazards. Running
 * animations advance before new ones start, so an animation begun this tick keeps a time of zero
 * until the next.
 */
#include "simulation/match/level/TimeLapsedSystem.h"

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchConfigs.h"

namespace zovu::simulation {
namespace {

void AdvanceAttackAnimations(SimFrame& frame) {
    for (auto [entity, animation] : frame.Each<AttackAnimationState>()) {
        if (!animation.IsAnimating) continue;
        // The test uses the time before this tick's step. With a length of 1 and steps of 0.5, the
        // updates at 0 and 0.5 keep it running and the one at 1 stops it.
        animation.IsAnimating = animation.TimeLapsed < frame.Asset(animation.AttackAnimation).TotalLength;
        animation.TimeLapsed += frame.DeltaTime();
    }
}

void StartAttackAnimations(SimFrame& frame) {
    for (auto [entity, animation, id] : frame.Each<AttackAnimationState, PlayerID>()) {
        if (!id.PlayerRef || !GetPlayerInput(frame, id.PlayerRef).ChargeAttack.WasPressed) continue;
        // A press during a running animation starts it over.
        animation.IsAnimating = true;
        animation.TimeLapsed = 0;
    }
}

void CountDownHazards(SimFrame& frame) {
    for (auto [entity, hazard] : frame.Each<Hazard>()) {
        const auto timers = frame.Resolve(hazard.AlreadyDamaged);
        // Every timer is lowered before the expired ones are removed, so an entry goes in the same
        // tick its time runs out.
        for (EntityTimer& timer : timers) timer.Timer -= frame.DeltaTime();
        timers.RemoveIf([](const EntityTimer& timer) { return timer.Timer <= 0; });
    }
}

}  // namespace

void TimeLapsedSystem::Update(SimFrame& frame) {
    AdvanceAttackAnimations(frame);
    StartAttackAnimations(frame);
    for (auto [entity, spawner] : frame.Each<EntitySpawner>()) spawner.NextSpawn -= frame.DeltaTime();
    CountDownHazards(frame);
}

}  // namespace zovu::simulation
