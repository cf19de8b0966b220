/*
 * Edits the shapes added to a collider at run time and computes its bounding radius. Both edits
 * invalidate the physics scene.
 */
#include "platform/lockstep/physics/ShapeCollider.h"

#include "platform/lockstep/physics/PhysicsScene.h"

namespace zovu::lockstep {

void ShapeCollider::AddShape(SimFrame& frame, const Shape& shape) {
    (AddedShapes ? frame.Resolve(AddedShapes) : frame.Allocate(AddedShapes, 1)).Add(shape);
    PhysicsScene::Invalidate(frame);
}

void ShapeCollider::RemoveShapes(SimFrame& frame, int userTag) {
    // Without a list there is nothing to remove, so the scene stays valid.
    if (!AddedShapes) return;
    frame.Resolve(AddedShapes).RemoveIf([userTag](const Shape& shape) { return shape.UserTag == userTag; });
    PhysicsScene::Invalidate(frame);
}

Fixed64 ShapeCollider::BoundingRadius(const SimFrame& frame) const {
    Fixed64 radius;
    ForEachShape(frame, *this, [&radius](const Shape& shape) {
        // A sphere of radius 0.5 at offset length 3 needs 3.5.
        radius = Max(radius, shape.Offset.Length() + shape.BoundingRadius());
    });
    return radius;
}

}  // namespace zovu::lockstep
