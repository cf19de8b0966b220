#pragma once

#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "platform/lockstep/physics/Shape.h"

namespace zovu::lockstep {

/// The authored shapes of a collider, which are an asset so that they stay out of the frame.
struct CompoundShape : ConfigAsset {
    std::vector<Shape> Shapes;
};
ZOVU_FIELDS(CompoundShape, Shapes)

/// Makes an entity with an `EntityTransform` solid, or a trigger. Unless it has a `DynamicBody` that is not kinematic,
/// it counts as kinematic: systems move it, and nothing pushes it.
struct ShapeCollider {
    ConfigRef<CompoundShape> Compound;
    HeapList<Shape> AddedShapes;
    ConfigRef<SurfaceMaterial> Material;
    PhysicsLayer Layer;
    bool IsTrigger = false;
    bool Enabled = true;

    void AddShape(SimFrame& frame, const Shape& shape);
    /// Takes away the added shapes that have this tag. The authored ones stay.
    void RemoveShapes(SimFrame& frame, int userTag);

    /// Of the smallest sphere about the entity's position that holds each shape's bounding sphere.
    Fixed64 BoundingRadius(const SimFrame& frame) const;
};
ZOVU_FIELDS(ShapeCollider, Compound, AddedShapes, Material, Layer, IsTrigger, Enabled)
ZOVU_AUTHORABLE(ShapeCollider, Material, Layer, IsTrigger, Enabled)

/// Its own fields, and beside them the keys of one shape, or a list of shapes under "Shapes".
void ReadContent(const ContentValue& content, ShapeCollider& collider);

}  // namespace zovu::lockstep
