/*
 * Answers questions about characters from their components, and holds the one routine here that
 * changes them, Kill. PlayerLink ties a character to its player and is searched in both
 * directions. The lookups return an empty handle or slot when nothing matches, so callers can test
 * the result directly.
 */
#include "simulation/match/Characters.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {

EntityHandle CharacterOf(const SimFrame& frame, PlayerSlot player) {
    for (auto [entity, link] : frame.Each<PlayerLink>()) {
        if (link.Player == player) return entity;
    }
    return {};
}

PlayerSlot PlayerOf(const SimFrame& frame, EntityHandle character) {
    const auto* link = frame.Find<PlayerLink>(character);
    return link ? link->Player : PlayerSlot();
}

// Narrows the range to each match as it goes. With range 10 and distances 7, 7 and 4, the first 7
// is taken, the second isn't nearer, and 4 wins. The character itself needs an EntityTransform.
EntityHandle ClosestOtherPlayer(const SimFrame& frame, EntityHandle character, Fixed64 range) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    EntityHandle closest;
    for (auto [other, link, transform] : frame.Each<PlayerLink, EntityTransform>()) {
        const Fixed64 distance = Distance(position, transform.Position);
        if (other == character || distance >= range) continue;
        closest = other;
        range = distance;
    }
    return closest;
}

bool IsDead(const SimFrame& frame, EntityHandle entity) {
    const auto* death = frame.Find<DeathState>(entity);
    return death && death->IsDead;
}

bool IsCarryingStolenItem(const SimFrame& frame, EntityHandle character) {
    const auto* thief = frame.Find<StealPlayerComponent>(character);
    return thief && thief->StolenItemRef;
}

void Kill(SimFrame& frame, EntityHandle entity) {
    auto* death = frame.Find<DeathState>(entity);
    if (!death || death->IsDead) return;

    // Must be set before the signal: handlers that count the living, such as the falling floor
    // mode's, would still count this entity, and a nested Kill would announce it twice.
    death->IsDead = true;
    frame.Raise(EventOnEntityDeath{entity});
    frame.Signal<OnEntityDeathSignal>(entity);
}

}  // namespace zovu::simulation
