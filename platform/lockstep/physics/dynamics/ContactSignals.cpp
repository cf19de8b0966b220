/*
 * Compares the collider pairs that touch or overlap in this step with the list that the last step
 * left in the physics state, and signals exits, enters and stays from the difference. Both public
 * functions take the same path: gather a sorted list without duplicates, swap it into the state
 * through Exchange, signal exits, then signal enter and stay pair by pair. The swap comes before
 * the first signal, so handlers already find the present pairs in the state. Since handlers may
 * destroy entities, existence is asked again before each enter and stay.
 */
#include "platform/lockstep/physics/dynamics/ContactSignals.h"

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"

namespace zovu::lockstep {
namespace {

using Pairs = ScratchVector<ColliderPair>;

// Gives null for an index below zero or past the end. The pointer leads into the map's own list,
// so it must not outlive a change to that list.
const StaticCollider* StaticOf(const SimFrame& frame, const ColliderPair& pair) {
    const std::vector<StaticCollider>& colliders = frame.Map().Colliders;
    return pair.Static >= 0 && pair.Static < std::ssize(colliders) ? &colliders[pair.Static] : nullptr;
}

/// A handler of an earlier signal may have destroyed a side.
bool BothExist(const SimFrame& frame, const ColliderPair& pair) {
    // Without a second entity, only the first has to exist.
    return frame.Exists(pair.First) && (!pair.Second || frame.Exists(pair.Second));
}

// When nothing has changed, List stays empty, so a walk over it finds no exits. Has then answers
// true without looking, and so may be asked only about present pairs.
struct Former {
    Pairs List;              ///< Sorted.
    bool IsPresent = false;  ///< Whether it is the same as the present.

    bool Has(const ColliderPair& pair) const { return IsPresent || std::ranges::binary_search(List, pair); }
};

/// Stores the present pairs in place of the former ones, which it returns.
Former Exchange(SimFrame& frame, HeapList<ColliderPair>& stored, const Pairs& present) {
    const ListView<ColliderPair> list = stored ? frame.Resolve(stored) : frame.Allocate(stored);
    Former former;
    if (std::ranges::equal(list, present)) {
        former.IsPresent = true;
        return former;
    }
    // The copy has to be made before Clear, which empties the same stored list.
    former.List.assign(list.begin(), list.end());

    // A snapshot from another peer need not be in order.
    std::ranges::sort(former.List);
    list.Clear();
    for (const ColliderPair& pair : present) list.Add(pair);
    return former;
}

/// The touch as the first side feels it; a second entity feels it with the normal turned around.
CollisionContact TouchOf(const SimFrame& frame, const Contact& contact) {
    const ColliderPair& pair = contact.Record.Pair.Colliders;
    FixedVector3 middle = contact.Middle;
    if (!contact.HasJoinedPatch) {
        FixedVector3 sum;
        for (const ManifoldPoint& point : contact.Patch.Points()) sum += point.Position;
        middle = sum / contact.Patch.Count;
    }
    return {pair.First, pair.Second, StaticOf(frame, pair), contact.Patch.Normal, middle};
}

template <class Signal>
void RaiseTouch(SimFrame& frame, const CollisionContact& touch) {
    // Leaves out the static index, which BothExist does not read.
    const ColliderPair pair{touch.Entity, touch.Other};
    if (!BothExist(frame, pair)) return;
    frame.Signal<Signal>(touch);
    // Asked anew because a handler of the signal just raised may have destroyed either side.
    if (pair.Second && BothExist(frame, pair)) {
        frame.Signal<Signal>(CollisionContact{pair.Second, pair.First, nullptr, -touch.Normal, touch.Point});
    }
}

// Does not ask whether the sides exist, so a touch that ended because one was destroyed is still
// reported. Handlers get no normal or point from here.
void RaiseExit(SimFrame& frame, const ColliderPair& pair) {
    frame.Signal<CollisionExitSignal>(CollisionContact{pair.First, pair.Second, StaticOf(frame, pair)});
    if (pair.Second) frame.Signal<CollisionExitSignal>(CollisionContact{pair.Second, pair.First});
}

Pairs FindTriggerOverlaps(const SimFrame& frame) {
    Pairs overlaps;
    const PhysicsScene& scene = PhysicsScene::Of(frame);
    if (!scene.HasTriggers()) return overlaps;
    const StaticSwitches switches(frame);

    const auto search = [&](EntityHandle visitor, const ShapeCollider& collider) {
        if (!collider.Enabled || collider.IsTrigger) return;
        const QueryFilter filter{scene.LayersMeeting(collider.Layer), QueryFlags::All, visitor};
        // All the shapes search at once; a trigger that any of them overlaps counts once.
        const std::span<const SceneShape> shapes = scene.ShapesOf(visitor);
        Bounds extent;
        for (const SceneShape& shape : shapes) extent.Include(shape.Extent);
        scene.VisitTriggersNear(frame, switches, extent, filter, [&](const SceneShape& other) {
            const auto isOverlapped = [&other](const SceneShape& shape) {
                // The extents are compared first, which spares Collide for shapes that lie apart.
                return shape.Extent.Overlaps(other.Extent) && Collide(shape.Placed, other.Placed, 0).Count > 0;
            };
            if (std::ranges::any_of(shapes, isOverlapped)) overlaps.push_back(other.PairWith(visitor));
        });
    };
    for (const auto [entity, collider, body] : frame.Each<ShapeCollider, DynamicBody>()) search(entity, collider);
    for (const auto [entity, collider, mover] : frame.Each<ShapeCollider, CharacterMover>()) {
        // An entity with both a body and a mover was already searched by the loop above.
        if (!frame.Has<DynamicBody>(entity)) search(entity, collider);
    }
    std::ranges::sort(overlaps);
    // Only equal neighbours are dropped, so the sort must come first; Exchange and the binary
    // searches rely on that order too.
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
    return overlaps;
}

}  // namespace

void RaiseCollisionSignals(SimFrame& frame, PhysicsState& state, const Contacts& contacts) {
    // The first touching pair of shapes speaks for its pair of colliders.
    Pairs present;
    ScratchVector<const Contact*> touches;
    for (const Contact& contact : contacts) {
        const ColliderPair& pair = contact.Record.Pair.Colliders;
        // Comparing with the last pair is enough because contacts come in the order of their
        // pairs. With A apart, A touching, A touching, B touching, the second A and the B are
        // kept.
        if (!contact.IsTouching || (!present.empty() && present.back() == pair)) continue;
        present.push_back(pair);
        touches.push_back(&contact);
    }
    const Former former = Exchange(frame, state.Collisions, present);
    // Both lists are sorted, so one walk along them tells which pairs have left and which are new.
    ScratchVector<char> isNew;
    // If the lists differ, every pair counts as new until the walk finds it among the former. With
    // A, C before and B, C now, A exits, C is cleared and B stays new.
    isNew.assign(present.size(), former.IsPresent ? 0 : 1);
    if (!former.IsPresent) {
        size_t now = 0;
        for (const ColliderPair& pair : former.List) {
            while (now < present.size() && present[now] < pair) ++now;
            if (now < present.size() && present[now] == pair) {
                isNew[now] = 0;
            } else {
                RaiseExit(frame, pair);
            }
        }
    }
    // Must stay below the walk, since exits are due even when nobody hears enter or stay.
    if (!frame.IsHeard<CollisionEnterSignal>() && !frame.IsHeard<CollisionStaySignal>()) return;
    for (size_t i = 0; i < touches.size(); ++i) {
        const CollisionContact touch = TouchOf(frame, *touches[i]);
        if (isNew[i]) RaiseTouch<CollisionEnterSignal>(frame, touch);
        // A new pair gets its stay in the same step, right after its enter.
        RaiseTouch<CollisionStaySignal>(frame, touch);
    }
}

void RaiseTriggerSignals(SimFrame& frame, PhysicsState& state) {
    const auto contactOf = [&frame](const ColliderPair& pair) {
        return TriggerContact{pair.Second, StaticOf(frame, pair), pair.First};
    };
    const Pairs present = FindTriggerOverlaps(frame);
    const Former former = Exchange(frame, state.TriggerOverlaps, present);
    for (const ColliderPair& pair : former.List) {
        if (!former.IsPresent && !std::ranges::binary_search(present, pair))
            frame.Signal<TriggerExitSignal>(contactOf(pair));
    }
    for (const ColliderPair& pair : present) {
        // An enter handler may destroy a side, so the stay below asks again.
        if (BothExist(frame, pair) && !former.Has(pair)) frame.Signal<TriggerEnterSignal>(contactOf(pair));
        if (BothExist(frame, pair)) frame.Signal<TriggerStaySignal>(contactOf(pair));
    }
}

}  // namespace zovu::lockstep
