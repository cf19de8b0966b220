/*
 * Keeps the session's colliders placed in the world and sorted into bounds trees, so that a search
 * need not test them all. Static shapes are placed once, at construction. `Refresh` walks the
 * frame's entities and packs their shapes into consecutive slots, whose numbers are also the
 * leaves in the entity trees; a placement whose slots, pose and collider still hold is kept.
 * `Place` and `Shift` write shapes and note their slots in `movedShapes_`, and `FitEntityTree` or
 * `Move` must then pass these on to the trees and clear the list. Between refreshes, `Move`
 * updates one entity that the last refresh found.
 */
#include "platform/lockstep/physics/PhysicsScene.h"

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/DynamicBody.h"

namespace zovu::lockstep {
namespace {

const PhysicsSettings& FindSettings(const Simulation& simulation) {
    // Static because the scene keeps a reference to its settings. A map's own settings, named
    // under the map's asset name, come before the shared ones.
    static const PhysicsSettings kDefaults;
    const std::string name = PhysicsSettings::kAssetName;
    const auto* settings = simulation.Assets().FindNamed<PhysicsSettings>(simulation.Map().AssetName + '/' + name);
    if (!settings) settings = simulation.Assets().FindNamed<PhysicsSettings>(name);
    return settings ? *settings : kDefaults;
}

/// How far beyond an entity's box its static neighbours are gathered: more costs every search some shapes to pass
/// over, and less a search of the tree more often.
constexpr int64_t kNearbyMargin = Fixed64::kRawOne / 2;

bool Contains(const Bounds& outer, const Bounds& inner) {
    for (size_t axis = 0; axis < 3; ++axis) {
        if (inner.Low[axis] < outer.Low[axis] || inner.High[axis] > outer.High[axis]) return false;
    }
    return true;
}

Bounds Grown(const Bounds& bounds, int64_t margin) {
    Bounds grown;
    for (size_t axis = 0; axis < 3; ++axis) {
        // The 64-bit margin widens the sum, so it cannot overflow before it is narrowed.
        grown.Low[axis] = Bounds::Narrow(Fixed64::FromRaw(bounds.Low[axis] - margin));
        grown.High[axis] = Bounds::Narrow(Fixed64::FromRaw(bounds.High[axis] + margin));
    }
    return grown;
}

/// Shifts bounds that lie within the world, as `Bounds::Around` would give them about a shifted centre; false for
/// bounds at its limits, which `Bounds::Narrow` may have moved.
bool ShiftWithin(Bounds& bounds, const FixedVector3& offset) {
    // A bound at the limit no longer tells how far beyond it the shape reached. Shifted back by
    // 10, it would lie 10 inside the limit, while the shape itself may still reach past it.
    const auto isInside = [](int32_t value) { return value > INT32_MIN + 1 && value < INT32_MAX - 1; };
    // All axes are checked before one is changed, so that false leaves the bounds untouched.
    for (size_t axis = 0; axis < 3; ++axis) {
        if (!isInside(bounds.Low[axis]) || !isInside(bounds.High[axis])) return false;
    }
    for (size_t axis = 0; axis < 3; ++axis) {
        const int64_t by = offset[static_cast<int>(axis)].Raw;
        bounds.Low[axis] = Bounds::Narrow(Fixed64::FromRaw(bounds.Low[axis] + by));
        bounds.High[axis] = Bounds::Narrow(Fixed64::FromRaw(bounds.High[axis] + by));
    }
    return true;
}

/// Added shapes lie on the heap, where they may have changed unseen.
bool GivesSameShapes(const ShapeCollider& a, const ShapeCollider& b) {
    // Material, layer and trigger flag count because each placed shape holds a copy of them.
    // `Enabled` is left out: searches read it from the frame, so switching a collider needs no new
    // placement.
    return a.Compound == b.Compound && !a.AddedShapes && !b.AddedShapes && a.Material == b.Material &&
           a.Layer == b.Layer && a.IsTrigger == b.IsTrigger;
}

}  // namespace

PhysicsScene::PhysicsScene(const Simulation& simulation) : settings_(FindSettings(simulation)) {
    for (const auto& [firstName, secondName] : settings_.IgnoredPairs) {
        const PhysicsLayer first = settings_.FindLayer(firstName).value();
        const PhysicsLayer second = settings_.FindLayer(secondName).value();
        layersMeeting_[first.Index].Bits &= ~PhysicsLayerMask::Of(second).Bits;
        layersMeeting_[second.Index].Bits &= ~PhysicsLayerMask::Of(first).Bits;
    }
    BuildStatics(simulation.Map());

    placements_.resize(kMaxEntities);
    entityShapes_.reserve(kMaxEntities);
    movedShapes_.reserve(kMaxEntities);
    ResetEntityTrees(kMaxEntities);
}

void PhysicsScene::BuildStatics(const SceneMap& map) {
    std::vector<SceneShape> shapes;
    std::vector<Bounds> bounds;
    for (const StaticCollider& collider : map.Colliders) {
        // `Extent` is not listed, so its default works it out from `Placed`.
        shapes.push_back({PlacedShape::Of(collider.Shape, collider.Pose.Position, collider.Pose.Rotation),
                          {},
                          &collider,
                          0,
                          collider.Shape.UserTag,
                          collider.Material,
                          collider.Layer,
                          collider.IsTrigger});
        bounds.push_back(shapes.back().Extent);
        hasStaticTriggers_ |= collider.IsTrigger;
    }
    staticTree_.Reset(static_cast<int>(shapes.size()));
    // Shapes are stored in the order of their leaves, so one number serves for both. If the
    // spatial order is 2, 0, 1, the map's collider 2 becomes leaf 0, and `OrderOf` ranks it first.
    for (const int index : BoundsTree::SpatialOrder(bounds)) {
        staticTree_.Set(static_cast<int>(staticShapes_.size()), bounds[index]);
        staticShapes_.push_back(shapes[index]);
    }
    // Without static triggers, `Search` uses the full tree for solid shapes too, and the other two
    // are not needed.
    if (!hasStaticTriggers_) return;
    solidStaticTree_.Reset(static_cast<int>(staticShapes_.size()));
    // Both trees have room for all static shapes, so a leaf stands for the same shape in each of
    // the three.
    staticTriggerTree_.Reset(static_cast<int>(staticShapes_.size()));
    for (size_t leaf = 0; leaf < staticShapes_.size(); ++leaf) {
        const SceneShape& shape = staticShapes_[leaf];
        (shape.IsTrigger ? staticTriggerTree_ : solidStaticTree_).Set(static_cast<int>(leaf), shape.Extent);
    }
}

void PhysicsScene::Refresh(const SimFrame& frame) {
    const size_t countBefore = entityShapes_.size();
    // New placements hold refresh 0, which equals `last` in the first refresh; their handle and
    // their shape count of 0 keep them from passing for placed ones.
    const uint64_t last = refreshes_++;
    size_t count = 0;
    hasEntityTriggers_ = false;
    for (const auto [entity, transform, collider] : frame.Each<EntityTransform, ShapeCollider>()) {
        Placement& placement = placements_[entity.Index];
        // The slots of an entity that the last refresh found are still its own, since earlier entities have taken
        // no more slots than before; any other may have lent them to others.
        const bool isInPlace = placement.Entity == entity && placement.Refresh == last && placement.ShapeCount != 0 &&
                               placement.FirstShape == count;
        // Say A has slots 0 and 1, B has 2 and C has 3. Once A is gone, B starts at 0 and C at 1,
        // so both are placed anew though neither has moved.
        if (!isInPlace || placement.Pose != transform || !GivesSameShapes(placement.Collider, collider)) {
            placement = {entity, transform, collider, count};
            Place(frame, placement, collider);
        }
        placement.Refresh = refreshes_;
        count += placement.ShapeCount;
        hasEntityTriggers_ |= collider.IsTrigger;
    }
    entityShapes_.resize(count);
    // If five slots shrink to three, leaves 3 and 4 are emptied, or searches would look up shapes
    // that are gone. This comes before the fitting, which may replace the trees and their flags
    // with smaller ones.
    for (size_t slot = count; slot < countBefore; ++slot)
        (inTriggerTree_[slot] ? triggerTree_ : entityTree_).Set(static_cast<int>(slot), {});
    FitEntityTree();
}

void PhysicsScene::Place(const SimFrame& frame, Placement& placement, const ShapeCollider& collider) {
    placement.ShapeCount = 0;
    placement.HasTurn = false;
    placement.IsRound = true;
    ForEachShape(frame, collider, [&](const Shape& shape) {
        const size_t slot = placement.FirstShape + placement.ShapeCount;
        if (slot == entityShapes_.size()) entityShapes_.emplace_back();
        // The slot may still hold another entity's shape, so every field is written, `Extent`
        // included, whose default ran just once, when the slot was made.
        SceneShape& placed = entityShapes_[slot];
        placed.Placed = PlacedShape::Of(shape, placement.Pose.Position, placement.Pose.Rotation);
        placed.Entity = placement.Entity;
        placed.Static = nullptr;
        placed.Index = static_cast<int>(placement.ShapeCount++);
        placed.UserTag = shape.UserTag;
        placed.Material = collider.Material;
        placed.Layer = collider.Layer;
        placed.IsTrigger = collider.IsTrigger;
        placed.Extent = placed.Placed.WorldBounds();
        placement.IsRound &= shape.Type == ShapeType::Sphere && shape.Offset == FixedVector3{};
        // The first shape that is no sphere and has no rotation of its own gives the matrix;
        // further ones would give the same.
        if (!placement.HasTurn && shape.Type != ShapeType::Sphere && shape.Rotation == FixedQuaternion{}) {
            placement.Turn = placed.Placed.Rotation;
            placement.HasTurn = true;
        }
        movedShapes_.push_back(slot);
    });
}

void PhysicsScene::Shift(const Placement& placement, const FixedVector3& offset) {
    // Sums wrap rather than round, so a shifted centre is what placing the shape anew would give, and so are shifted
    // bounds, unless they were narrowed to the limits of the world.
    for (size_t slot = placement.FirstShape; slot < placement.FirstShape + placement.ShapeCount; ++slot) {
        SceneShape& shape = entityShapes_[slot];
        shape.Placed.Center += offset;
        if (!ShiftWithin(shape.Extent, offset)) shape.Extent = shape.Placed.WorldBounds();
        movedShapes_.push_back(slot);
    }
}

void PhysicsScene::FitEntityTree() {
    const auto fit = [this](size_t slot) {
        const SceneShape& shape = entityShapes_[slot];
        const int leaf = static_cast<int>(slot);
        // Empties the leaf in the tree that the shape leaves, or a search of both would find it
        // twice.
        if (inTriggerTree_[slot] != shape.IsTrigger) {
            (shape.IsTrigger ? entityTree_ : triggerTree_).Set(leaf, {});
            inTriggerTree_[slot] = shape.IsTrigger;
        }
        (shape.IsTrigger ? triggerTree_ : entityTree_).Set(leaf, shape.Extent);
    };
    const auto count = static_cast<int>(entityShapes_.size());
    // At an unchanged capacity the noted slots suffice. Otherwise, whether larger or smaller, both
    // trees start afresh and need every slot.
    if (entityTree_.Capacity() == BoundsTree::CapacityFor(count)) {
        for (const size_t slot : movedShapes_) fit(slot);
    } else {
        ResetEntityTrees(count);
        for (size_t slot = 0; slot < entityShapes_.size(); ++slot) fit(slot);
    }
    movedShapes_.clear();
}

void PhysicsScene::ResetEntityTrees(int shapeCount) {
    entityTree_.Reset(shapeCount);
    triggerTree_.Reset(shapeCount);
    // Matches the emptied trees, in which no slot is a trigger's yet.
    inTriggerTree_.assign(static_cast<size_t>(entityTree_.Capacity()), false);
}

void PhysicsScene::Move(const SimFrame& frame, EntityHandle entity) {
    const auto* transform = frame.Find<EntityTransform>(entity);
    const auto* collider = frame.Find<ShapeCollider>(entity);
    if (!transform || !collider || ShapesOf(entity).empty()) return;
    Placement& placement = placements_[entity.Index];
    // Without a new pose, a change of layer, material or trigger flag waits for the next refresh.
    if (placement.Pose == *transform) return;

    // Another compound may need more slots than the entity has, and waits for the next refresh.
    if (placement.Collider.Compound != collider->Compound) return;
    // Compares with the old pose and collider, as does the offset, so both come before the
    // placement is overwritten. `Turn` stays right in a shift: round placements have none, and
    // otherwise the rotation is the same.
    const bool isShifted = (placement.IsRound || placement.Pose.Rotation == transform->Rotation) &&
                           GivesSameShapes(placement.Collider, *collider);
    const FixedVector3 offset = transform->Position - placement.Pose.Position;
    placement.Pose = *transform;
    placement.Collider = *collider;
    if (isShifted) {
        Shift(placement, offset);
    } else {
        Place(frame, placement, *collider);
    }
    // The entity keeps its slots, and so the trees their size.
    for (const size_t slot : movedShapes_) {
        const SceneShape& shape = entityShapes_[slot];
        // A change between solid and trigger moves leaves from one tree to the other, which
        // `FitEntityTree` does before it clears the list.
        if (inTriggerTree_[slot] != shape.IsTrigger) return FitEntityTree();
    }
    for (const size_t slot : movedShapes_) {
        const SceneShape& shape = entityShapes_[slot];
        (shape.IsTrigger ? triggerTree_ : entityTree_).Set(static_cast<int>(slot), shape.Extent);
    }
    movedShapes_.clear();
}

const FixedMatrix3* PhysicsScene::TurnOf(EntityHandle entity) const {
    const Placement& placement = placements_[entity.Index % kMaxEntities];
    // The pointer leads into the placement, whose matrix changes when the entity is placed again.
    return placement.HasTurn && !ShapesOf(entity).empty() ? &placement.Turn : nullptr;
}

std::span<const int> PhysicsScene::StaticsAround(EntityHandle entity, const Bounds& bounds) const {
    const size_t index = entity.Index % kMaxEntities;
    if (index >= nearbyStatics_.size()) nearbyStatics_.resize(index + 1);
    NearbyStatics& nearby = nearbyStatics_[index];
    // The margin is half a unit: a box from 0 to 1 gathers from -0.5 to 1.5. At 0.4 to 1.4 the
    // list still serves; at 0.6 to 1.6 the tree is searched again, from 0.1 to 2.1.
    if (!Contains(nearby.Reach, bounds)) {
        nearby.Reach = Grown(bounds, kNearbyMargin);
        nearby.Leaves.clear();
        // Gathers triggers too, even when the list stands in for the solid tree; `Search` sorts
        // them out by the filter. The returned span lasts until this entity's list is gathered
        // again.
        staticTree_.VisitOverlaps(nearby.Reach, [&nearby](int leaf) { nearby.Leaves.push_back(leaf); });
    }
    return nearby.Leaves;
}

bool PhysicsScene::IsOfKind(const SimFrame& frame, EntityHandle entity, QueryFlags kinds) {
    const auto* body = frame.Find<DynamicBody>(entity);
    // An entity without a body counts as kinematic.
    return HasFlag(kinds, body && !body->IsKinematic ? QueryFlags::Dynamics : QueryFlags::Kinematics);
}

}  // namespace zovu::lockstep
