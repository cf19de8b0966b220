#pragma once

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/PhysicsState.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "platform/lockstep/physics/geometry/BoundsTree.h"
#include "platform/lockstep/physics/geometry/PlacedShape.h"

namespace zovu::lockstep {

/// One shape of a static collider or of an entity.
struct SceneShape {
    PlacedShape Placed;
    EntityHandle Entity;
    const StaticCollider* Static = nullptr;
    int Index = 0;  ///< Among its collider's shapes.
    int UserTag = 0;
    ConfigRef<SurfaceMaterial> Material;
    PhysicsLayer Layer;
    bool IsTrigger = false;
    Bounds Extent = Placed.WorldBounds();

    QueryHit Hit(const FixedVector3& point, const FixedVector3& normal, Fixed64 distance) const {
        return {Entity, Static, point, normal, distance, Material, UserTag, IsTrigger};
    }
    ColliderPair PairWith(EntityHandle first) const { return {first, Entity, Static ? Static->Index : -1}; }
};

/// The authored shapes, and then the added ones.
template <class Visitor>
void ForEachShape(const SimFrame& frame, const ShapeCollider& collider, Visitor&& visit) {
    if (const CompoundShape* compound = frame.FindAsset(collider.Compound)) {
        for (const Shape& shape : compound->Shapes) visit(shape);
    }
    for (const Shape& shape : frame.Resolve(collider.AddedShapes)) visit(shape);
}

/// Where all colliders are, ready to be searched. One scene serves every frame of a session. It is only a cache: after
/// a refresh it follows from the frame alone, and what it held before merely spares the work for unmoved colliders.
class PhysicsScene {
public:
    explicit PhysicsScene(const Simulation& simulation);

    /// The scene, refreshed if this is its first use for this frame and tick, or since it was invalidated.
    static PhysicsScene& Of(const SimFrame& frame) {
        Simulation& context = frame.Context();
        PhysicsScene& scene = context.Extension<PhysicsScene>();
        const Moment now{&frame, frame.Number(), context.StepCount()};
        if (scene.shows_ != now) {
            scene.shows_ = now;
            scene.Refresh(frame);
        }
        return scene;
    }
    static void Invalidate(const SimFrame& frame) { frame.Context().Extension<PhysicsScene>().shows_ = {}; }

    /// Takes over the new pose of one entity.
    void Move(const SimFrame& frame, EntityHandle entity);

    const PhysicsSettings& Settings() const { return settings_; }
    PhysicsLayerMask LayersMeeting(PhysicsLayer layer) const {
        return layersMeeting_[layer.Index % kPhysicsLayerCount];
    }
    bool HasTriggers() const { return hasStaticTriggers_ || hasEntityTriggers_; }

    /// Like every reference to a shape, it is valid until the next refresh, which any signal or callback may cause.
    std::span<const SceneShape> ShapesOf(EntityHandle entity) const {
        if (!entity) return {};
        // The placement of an entity that was absent at the last refresh may point at slots that have gone to others.
        const Placement& placement = placements_[entity.Index % kMaxEntities];
        if (placement.Entity != entity || placement.Refresh != refreshes_ || placement.ShapeCount == 0) return {};
        return {&entityShapes_[placement.FirstShape], placement.ShapeCount};
    }
    /// The matrix of the rotation from which the entity's shapes were placed, if one of them turns just as the entity
    /// does; null otherwise (as for spheres, which are placed unturned), and whenever `ShapesOf` is empty.
    const FixedMatrix3* TurnOf(EntityHandle entity) const;

    /// Where a shape stands among all: the static ones first, then the entities', in the order of the trees' leaves.
    size_t OrderOf(const SceneShape& shape) const {
        return shape.Static ? static_cast<size_t>(&shape - staticShapes_.data())
                            : staticShapes_.size() + static_cast<size_t>(&shape - entityShapes_.data());
    }

    /// How a search orders the entities' shapes: by their slots, or all solid shapes before all triggers, each kind
    /// by its slots, which is cheaper.
    enum class EntityOrder { BySlot, SolidsFirst };

    /// Calls visit(shape) for the enabled shapes that pass the filter and whose bounds overlap these: the static ones
    /// first, in the order of the leaves, and then the entities'.
    template <class Visitor>
    void VisitNear(const SimFrame& frame, const Bounds& bounds, const QueryFilter& filter, Visitor&& visit,
                   EntityOrder order = EntityOrder::BySlot) const {
        VisitNear(frame, nullptr, bounds, filter, visit, order);
    }
    /// The same for many searches in a row, during which no static collider is switched.
    template <class Visitor>
    void VisitNear(const SimFrame& frame, const StaticSwitches* switches, const Bounds& bounds,
                   const QueryFilter& filter, Visitor&& visit, EntityOrder order = EntityOrder::BySlot) const {
        const auto searchTree = [&bounds](const BoundsTree& tree, auto onLeaf, LeafRange skipped) {
            tree.VisitOverlaps(bounds, onLeaf, skipped);
        };
        Search(frame, switches, filter, visit, searchTree, order == EntityOrder::BySlot);
    }

    /// The same for the search that the filter's ignored entity makes in every tick about itself, such as a body's
    /// for its contacts: it finds the same shapes in the same order, and the static ones mostly without a search of
    /// the tree (see `NearbyStatics`). The visitor must not search about the same entity again.
    template <class Visitor>
    void VisitNearOwn(const SimFrame& frame, const StaticSwitches* switches, const Bounds& bounds,
                      const QueryFilter& filter, Visitor&& visit, EntityOrder order = EntityOrder::BySlot) const {
        const auto searchTree = [&](const BoundsTree& tree, auto onLeaf, LeafRange skipped) {
            if (&tree != &staticTree_ && &tree != &solidStaticTree_) return tree.VisitOverlaps(bounds, onLeaf, skipped);
            for (const int leaf : StaticsAround(filter.Ignored, bounds)) {
                if (staticShapes_[leaf].Extent.Overlaps(bounds)) onLeaf(leaf);
            }
        };
        Search(frame, switches, filter, visit, searchTree, order == EntityOrder::BySlot);
    }

    /// The same for triggers alone, in no promised order.
    template <class Visitor>
    void VisitTriggersNear(const SimFrame& frame, const StaticSwitches& switches, const Bounds& bounds,
                           const QueryFilter& filter, Visitor&& visit) const {
        if (HasFlag(filter.Flags, QueryFlags::Statics) && hasStaticTriggers_) {
            staticTriggerTree_.VisitOverlaps(bounds, [&](int leaf) {
                const SceneShape& shape = staticShapes_[leaf];
                if (filter.Layers.Contains(shape.Layer) && switches.IsEnabled(*shape.Static)) visit(shape);
            });
        }
        if (!hasEntityTriggers_) return;
        EntitySearch search(*this, frame, filter, visit);
        triggerTree_.VisitOverlaps(bounds, search, search.Skipped);
    }

    /// The same along a ray, in no promised order. The visitor may shorten the ray.
    template <class Visitor>
    void VisitAlong(const SimFrame& frame, const Ray& ray, const QueryFilter& filter, Visitor&& visit) const {
        if (ray.Length < 0 || ray.Direction == FixedVector3{}) return;
        BoundsTree::Sweep sweep(ray);
        const auto searchTree = [&ray, &sweep](const BoundsTree& tree, auto onLeaf, LeafRange skipped) {
            tree.VisitAlong(ray, sweep, onLeaf, skipped);
        };
        Search(frame, nullptr, filter, visit, searchTree, false);
    }

private:
    /// What an entity's shapes were placed from.
    struct Placement {
        EntityHandle Entity;
        EntityTransform Pose;
        ShapeCollider Collider;
        size_t FirstShape = 0;
        size_t ShapeCount = 0;
        uint64_t Refresh = 0;  ///< The last that found the entity, after which its slots are its own.
        FixedMatrix3 Turn;     ///< Of the pose's rotation, while a shape without a rotation of its own has it.
        bool HasTurn = false;
        bool IsRound = false;  ///< Whether its shapes are spheres about its position, which turning leaves alone.
    };

    /// The static shapes whose bounds overlap a box, in the order of the leaves. The static tree never changes, so
    /// these follow from the box alone; and since a shape that overlaps a box within it also overlaps the box, those
    /// of them that overlap the smaller box are exactly what a search of the tree would find for it, in its order.
    /// Which frames, ticks or sessions' frames used an entity's box before thus never changes a result: it merely
    /// decides whether the tree is searched again.
    struct NearbyStatics {
        Bounds Reach;
        std::vector<int> Leaves;
    };

    struct Moment {
        const SimFrame* Frame = nullptr;
        int Number = 0;
        uint64_t StepCount = 0;

        bool operator==(const Moment&) const = default;
    };

    /// Visits an entity's shape by its slot, if it passes the filter.
    template <class Visitor>
    struct EntitySearch {
        EntitySearch(const PhysicsScene& scene, const SimFrame& frame, const QueryFilter& filter, Visitor& visit)
            : Scene(scene), Frame(frame), Filter(filter), Visit(visit) {
            // The ignored entity's shapes lie side by side, and the trees pass over them.
            const std::span<const SceneShape> ignored = scene.ShapesOf(filter.Ignored);
            const int first = ignored.empty() ? 0 : static_cast<int>(&ignored.front() - scene.entityShapes_.data());
            Skipped = {first, first + static_cast<int>(ignored.size())};
        }

        void operator()(int slot) const {
            const SceneShape& shape = Scene.entityShapes_[slot];
            if (shape.Entity == Filter.Ignored || !Filter.Layers.Contains(shape.Layer)) return;
            if (shape.IsTrigger && !HasFlag(Filter.Flags, QueryFlags::Triggers)) return;
            if (IsPresent(Frame, shape.Entity, Filter.Flags)) Visit(shape);
        }

        const PhysicsScene& Scene;
        const SimFrame& Frame;
        const QueryFilter& Filter;
        Visitor& Visit;
        LeafRange Skipped;
    };

    /// A search in the order of the leaves visits the entities' shapes in the order of their slots, as if they were
    /// in one tree; any other visits the solid ones first.
    template <class Visitor, class TreeSearch>
    void Search(const SimFrame& frame, const StaticSwitches* knownSwitches, const QueryFilter& filter, Visitor& visit,
                TreeSearch searchTree, bool inLeafOrder) const {
        const bool seesTriggers = HasFlag(filter.Flags, QueryFlags::Triggers);
        const auto passes = [&](const SceneShape& shape) {
            return filter.Layers.Contains(shape.Layer) && (!shape.IsTrigger || seesTriggers);
        };
        if (HasFlag(filter.Flags, QueryFlags::Statics)) {
            const StaticSwitches switches = knownSwitches ? *knownSwitches : StaticSwitches(frame);
            const auto visitStatic = [&](const SceneShape& shape) {
                if (passes(shape) && switches.IsEnabled(*shape.Static)) visit(shape);
            };
            if (seesTriggers || !hasStaticTriggers_) {
                searchTree(staticTree_, [&](int leaf) { visitStatic(staticShapes_[leaf]); }, LeafRange{});
            } else {
                searchTree(solidStaticTree_, [&](int leaf) { visitStatic(staticShapes_[leaf]); }, LeafRange{});
            }
        }
        if (!HasFlag(filter.Flags, QueryFlags::Kinematics) && !HasFlag(filter.Flags, QueryFlags::Dynamics)) return;

        const EntitySearch visitEntity(*this, frame, filter, visit);
        const LeafRange skipped = visitEntity.Skipped;
        if (!seesTriggers || !hasEntityTriggers_) return searchTree(entityTree_, visitEntity, skipped);
        if (!inLeafOrder) {
            searchTree(entityTree_, visitEntity, skipped);
            return searchTree(triggerTree_, visitEntity, skipped);
        }

        // Both trees' slots, merged.
        ScratchVector<int> solids;
        ScratchVector<int> triggers;
        searchTree(entityTree_, [&solids](int slot) { solids.push_back(slot); }, skipped);
        searchTree(triggerTree_, [&triggers](int slot) { triggers.push_back(slot); }, skipped);
        auto solid = solids.begin();
        auto trigger = triggers.begin();
        while (solid != solids.end() || trigger != triggers.end()) {
            const bool takesSolid = trigger == triggers.end() || (solid != solids.end() && *solid < *trigger);
            visitEntity(*(takesSolid ? solid++ : trigger++));
        }
    }

    static bool IsPresent(const SimFrame& frame, EntityHandle entity, QueryFlags kinds) {
        const auto* collider = frame.Find<ShapeCollider>(entity);
        if (!collider || !collider->Enabled) return false;
        return HasFlag(kinds, QueryFlags::Kinematics | QueryFlags::Dynamics) || IsOfKind(frame, entity, kinds);
    }
    /// Whether the entity is a dynamic body or a kinematic one, as the kinds ask.
    static bool IsOfKind(const SimFrame& frame, EntityHandle entity, QueryFlags kinds);

    /// The static leaves about an entity's box, which may lie beyond it, found again only when it has left them.
    std::span<const int> StaticsAround(EntityHandle entity, const Bounds& bounds) const;

    void BuildStatics(const SceneMap& map);
    void Refresh(const SimFrame& frame);
    void Place(const SimFrame& frame, Placement& placement, const ShapeCollider& collider);
    /// Moves the shapes of an entity that has moved without turning or changing them.
    void Shift(const Placement& placement, const FixedVector3& offset);
    void FitEntityTree();
    void ResetEntityTrees(int shapeCount);

    const PhysicsSettings& settings_;
    std::array<PhysicsLayerMask, kPhysicsLayerCount> layersMeeting_;

    std::vector<SceneShape> staticShapes_;
    BoundsTree staticTree_;
    bool hasStaticTriggers_ = false;

    // A map's triggers may be vast, like a sea below it, and would widen the boxes of the tree that every search
    // without triggers goes through. Those go through trees of the other shapes, with the leaves in the same order;
    // the entities' triggers have a tree of their own.
    BoundsTree solidStaticTree_;    ///< With the triggers' leaves left empty.
    BoundsTree staticTriggerTree_;  ///< With the other leaves left empty.

    mutable std::vector<NearbyStatics> nearbyStatics_;  ///< By entity index, made at first use.

    Moment shows_;
    uint64_t refreshes_ = 0;
    std::vector<Placement> placements_;  ///< By entity index.
    std::vector<SceneShape> entityShapes_;
    std::vector<size_t> movedShapes_;  ///< Those that the tree has not been told about.
    BoundsTree entityTree_;            ///< The solid shapes' slots; the others are left empty.
    BoundsTree triggerTree_;           ///< The triggers' slots.
    std::vector<bool> inTriggerTree_;
    bool hasEntityTriggers_ = false;
};

}  // namespace zovu::lockstep
