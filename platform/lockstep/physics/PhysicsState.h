#pragma once

#include <span>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/physics/StaticCollider.h"
#include "platform/lockstep/physics/dynamics/ContactSolver.h"

namespace zovu::lockstep {

/// An entity, and the entity or static collider that it meets.
struct ColliderPair {
    EntityHandle First;
    EntityHandle Second;
    int Static = -1;

    auto operator<=>(const ColliderPair&) const = default;
};
ZOVU_FIELDS(ColliderPair, First, Second, Static)

struct ShapePair {
    ColliderPair Colliders;
    int FirstShape = 0;
    int SecondShape = 0;

    auto operator<=>(const ShapePair&) const = default;
};
ZOVU_FIELDS(ShapePair, Colliders, FirstShape, SecondShape)

ZOVU_FIELDS(ContactImpulses, Normal, Friction, Twist)

/// What the next step wants to know about a contact.
struct ContactRecord {
    ShapePair Pair;
    ContactImpulses Impulses;
    /// The points, from the first shape's centre, by which they are known again.
    std::array<FixedVector3, Manifold::kMaxPoints> Arms;
    /// Where a kinematic second entity stood, which gives the speed of its surface.
    EntityTransform SecondPose;
};
ZOVU_FIELDS(ContactRecord, Pair, Impulses, Arms, SecondPose)

/// The singleton with all that physics carries from tick to tick, other than bodies and movers. The lists are sorted.
struct PhysicsState {
    HeapList<uint64_t> SwitchedColliders;  ///< A bit for each static collider that is not as the map has it.
    HeapList<ContactRecord> Contacts;
    HeapList<ColliderPair> Collisions;
    HeapList<ColliderPair> TriggerOverlaps;  ///< The second of a pair is the trigger.
};
ZOVU_FIELDS(PhysicsState, SwitchedColliders, Contacts, Collisions, TriggerOverlaps)

/// Tells which static colliders are on, until one is switched.
class StaticSwitches {
public:
    explicit StaticSwitches(const SimFrame& frame);

    bool IsEnabled(const StaticCollider& collider) const {
        const auto index = static_cast<size_t>(collider.Index);
        return collider.Enabled != (index / 64 < words_.size() && (words_[index / 64] >> index % 64 & 1) != 0);
    }

    /// A bit for each collider that is switched from how the map has it.
    std::span<const uint64_t> Switched() const { return words_; }

private:
    std::span<const uint64_t> words_;
};

}  // namespace zovu::lockstep
