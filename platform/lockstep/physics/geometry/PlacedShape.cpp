#include "platform/lockstep/physics/geometry/PlacedShape.h"

namespace zovu::lockstep {

PlacedShape PlacedShape::Of(const Shape& shape, const FixedVector3& position, const FixedQuaternion& rotation) {
    PlacedShape placed{.Type = shape.Type, .Center = position};
    if (shape.Type == ShapeType::Box) {
        placed.HalfExtents = RoundedScale(shape.Size, 0.5_fx);
    } else {
        placed.Radius = shape.Radius;
        if (shape.Type == ShapeType::Capsule) placed.HalfExtents.Y = Max(0, shape.Height * 0.5_fx - shape.Radius);
    }

    // A sphere is the same however it turns, and so is placed unturned: a ball that rolls on the spot stays the shape
    // that it was.
    const bool turns = shape.Type != ShapeType::Sphere;
    if (!turns && shape.Offset == FixedVector3{}) return placed;
    const FixedMatrix3 turn = FixedMatrix3::FromRotation(rotation);
    if (shape.Offset != FixedVector3{}) placed.Center += turn * shape.Offset;
    if (turns)
        placed.Rotation =
            shape.Rotation == FixedQuaternion{} ? turn : FixedMatrix3::FromRotation(rotation * shape.Rotation);
    return placed;
}

int PlacedShape::NearestAxis(const FixedVector3& direction) const {
    const FixedVector3 along = Abs(IsAxisAligned() ? direction : Rotation.Unrotate(direction));
    if (along.Y >= along.X && along.Y >= along.Z) return 1;
    return along.X >= along.Z ? 0 : 2;
}

}  // namespace zovu::lockstep
