#pragma once

#include <variant>
#include <vector>

#include <QVector2D>
#include <QVector4D>

#include "platform/engine/render/geometry/BoundingBox.h"

namespace zovu::engine {

/// The exact description of a primitive's form, from which meshes of any fineness are made.
/// `Round` is the radius of the edges. `Sides` above 0 asks for so many flat facets in place of a curve.
namespace shape {

struct Box {
    QVector3D Size;
    float Round = 0;
};

struct Ellipsoid {
    QVector3D Radii;
    bool IsDome = false;
    int Sides = 0;
};

struct Capsule {
    float Radius = 0;
    float Height = 0;
};

struct Torus {
    float RingRadius = 0;
    float TubeRadius = 0;
    float Arc = 360;  // degrees, centred on +Z
};

/// A profile of (radius, y), from the bottom up, turned about Y.
struct Lathe {
    std::vector<QVector2D> Profile;
    float Round = 0;
    int Sides = 0;
};

/// A hose through points of (x, y, z, radius).
struct Tube {
    std::vector<QVector4D> Points;
};

/// An outline that does not cross itself, extruded along Z.
struct Prism {
    std::vector<QVector2D> Outline;
    float Depth = 0;
    float Round = 0;
};

}  // namespace shape

using Shape =
    std::variant<shape::Box, shape::Ellipsoid, shape::Capsule, shape::Torus, shape::Lathe, shape::Tube, shape::Prism>;

BoundingBox BoundsOf(const Shape& shape);

}  // namespace zovu::engine
