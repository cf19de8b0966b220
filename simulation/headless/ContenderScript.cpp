/*
 * Plays a contender who heads for the nearest active ring and fights whoever stands in it. The
 * choice is made afresh each tick from the current positions: outside the inner circle it runs and
 * jumps, inside it hands over to Brawler. Chasing a rival may carry it out of the circle, and then
 * it turns back to the ring.
 */
#include "simulation/headless/ContenderScript.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/headless/PlayerScript.h"
#include "simulation/schema/modes/KingOfTheHill.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kInnerCircle = 2.2_fx;
constexpr int kTicksBetweenJumps = 20;

// Gives none if no ring is active, and the first of several equally near. The KingRingsHolder
// singleton must exist.
std::optional<FixedVector3> NearestRing(const SimFrame& frame, const FixedVector3& from) {
    std::optional<FixedVector3> nearest;
    for (const EntityHandle ring : frame.Resolve(frame.FindSingleton<KingRingsHolder>()->ActiveKingRings)) {
        const FixedVector3& position = frame.Get<EntityTransform>(ring).Position;
        if (!nearest || Distance(from, position) < Distance(from, *nearest)) nearest = position;
    }
    return nearest;
}

// Returns the first rival found within the circle, which need not be the closest.
EntityHandle RivalNear(const SimFrame& frame, EntityHandle character, const FixedVector3& ring) {
    for (auto [rival, receiver, transform] : frame.Each<KingRingReceiver, EntityTransform>()) {
        if (rival != character && Distance(transform.Position, ring) < kInnerCircle) return rival;
    }
    return {};
}

}  // namespace

void ContenderScript::Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    const std::optional<FixedVector3> ring = NearestRing(frame, position);
    if (!ring) return;

    if (Distance(position, *ring) > kInnerCircle) {
        hands.Move(*ring - position);
        hands.HoldSprint();
        // The ray runs level, half a unit up and 2 units long, and tests static shapes only, so
        // other characters do not set off a jump.
        const bool isBlocked = Raycast(frame, position + FixedVector3::Up() / 2,
                                       (*ring - position).Horizontal().Normalized(), 2, {.Flags = QueryFlags::Statics})
                                   .has_value();
        // Asks for a jump on one tick in 20, such as 40 and 60, so the button is up in between and
        // each jump is a new press.
        if (isBlocked && frame.Number() % kTicksBetweenJumps == 0) hands.HoldJump();
    } else if (const EntityHandle rival = RivalNear(frame, character, *ring)) {
        brawler_.Fight(frame, character, rival, hands, random_);
    }
}

}  // namespace zovu::simulation
