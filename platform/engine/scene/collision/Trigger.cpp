/*
 * Compares the characters in the zone with those of the previous pass and signals the difference,
 * exits before entries. Disabling passes an empty list, so everyone inside leaves.
 */
#include "platform/engine/scene/collision/Trigger.h"

#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::engine {

void Trigger::OnLateUpdate() {
    const Volume& zone = Object().Require<Collider>().WorldVolume();
    std::vector<QPointer<Collider>> inside;
    for (Collider* character : Colliders::OnLayer(Layer::Character)) {
        const Volume& body = character->WorldVolume();
        // With a reach of 1, a body centred 0.8 outside the zone counts as inside; at 1.2 it does
        // not.
        if (zone.DistanceTo(body.Center) <= body.Reach) inside.emplace_back(character);
    }
    SetVisitors(std::move(inside));
}

void Trigger::OnDisable() {
    SetVisitors({});
}

void Trigger::SetVisitors(std::vector<QPointer<Collider>> visitors) {
    const std::vector<QPointer<Collider>> before = std::exchange(visitors_, visitors);
    for (const auto& visitor : before) {
        // A visitor already deleted reads as null and is dropped without a signal.
        if (visitor && !std::ranges::count(visitors, visitor)) emit Exited(&visitor->Object());
    }
    for (const auto& visitor : visitors) {
        if (!std::ranges::count(before, visitor)) emit Entered(&visitor->Object());
    }
}

}  // namespace zovu::engine

#include "moc_Trigger.cpp"
