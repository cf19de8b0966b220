#pragma once

#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

enum class ShapeType : uint8_t { Box, Sphere, Capsule };
ZOVU_ENUM(ShapeType, Box, Sphere, Capsule)

/// A solid in the space of its entity or map node. A capsule stands along its Y axis.
struct Shape {
    ShapeType Type = ShapeType::Box;
    int UserTag = 0;
    FixedVector3 Size = FixedVector3::One();  ///< Of a box, from face to face.
    Fixed64 Radius = 0.5_fx;                  ///< Of a sphere or capsule.
    Fixed64 Height = 2;                       ///< Of a capsule, from tip to tip.
    FixedVector3 Offset;                      ///< Of the centre.
    FixedQuaternion Rotation;

    static constexpr Shape Box(const FixedVector3& size, const FixedVector3& offset = {}) {
        return {.Type = ShapeType::Box, .Size = size, .Offset = offset};
    }
    static constexpr Shape Sphere(Fixed64 radius, const FixedVector3& offset = {}, int userTag = 0) {
        return {.Type = ShapeType::Sphere, .UserTag = userTag, .Radius = radius, .Offset = offset};
    }
    static constexpr Shape Capsule(Fixed64 radius, Fixed64 height, const FixedVector3& offset = {}) {
        return {.Type = ShapeType::Capsule, .Radius = radius, .Height = height, .Offset = offset};
    }

    /// Of the smallest sphere about the shape's centre that holds it.
    Fixed64 BoundingRadius() const {
        if (Type == ShapeType::Box) return Size.Length() / 2;
        return Type == ShapeType::Capsule ? Max(Radius, Height / 2) : Radius;
    }

    friend constexpr bool operator==(const Shape&, const Shape&) = default;
};
ZOVU_FIELDS(Shape, Type, UserTag, Size, Radius, Height, Offset, Rotation)

/// `{"Box": [x, y, z]}`, `{"Sphere": radius}` or `{"Capsule": [radius, height]}`, with "Offset", "Rotation", "UserTag".
void ReadContent(const ContentValue& content, Shape& shape);

}  // namespace zovu::lockstep
