/*
 * Sums an entity's queued damage once per tick and takes it off in one step, so several hits in a
 * tick send a single AI event.
 */
#include "simulation/combat/reactions/HealthSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/bots/BotSignals.h"
#include "simulation/schema/combat/AttackComponents.h"

namespace zovu::simulation {

void HealthSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, Health& health) {
    const auto queue = frame.Resolve(health.DamageToAbsorb);
    if (health.Amount > 0 && !queue.IsEmpty()) {
        Fixed64 total;
        for (const Damage& damage : queue) total += damage.Amount;
        frame.Signal<SendAiEventSignal>(entity, FixedString64("OnTakeDamage"));
        health.Amount -= total;
    }
    if (health.Amount <= 0) {
        if (auto* pump = frame.Find<AttackPump>(entity)) pump->ChargeValue = 0;
        Kill(frame, entity);
    }
    // Also clears hits on an entity without health, so they can't carry over into a later life.
    queue.Clear();
}

}  // namespace zovu::simulation
