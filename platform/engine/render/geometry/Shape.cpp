/*
 * Computes the box around a shape in the shape's own space, with one overload of Measure for each
 * kind, picked by std::visit. Solids centred on the origin have a direct formula, while lathes,
 * tubes and prisms grow a box from point to point.
 */
#include "platform/engine/render/geometry/Shape.h"

namespace zovu::engine {
namespace {

BoundingBox Around(QVector3D center, QVector3D halfSize) {
    return {center - halfSize, center + halfSize};
}

BoundingBox Measure(const shape::Box& box) {
    return Around({}, box.Size / 2);
}

BoundingBox Measure(const shape::Ellipsoid& ellipsoid) {
    BoundingBox bounds = Around({}, ellipsoid.Radii);
    if (ellipsoid.IsDome) bounds.Min.setY(0);
    return bounds;
}

BoundingBox Measure(const shape::Capsule& capsule) {
    // A height below the diameter leaves a sphere: radius 1 and height 1 reach 1 up and down.
    return Around({}, {capsule.Radius, std::max(capsule.Height / 2, capsule.Radius), capsule.Radius});
}

BoundingBox Measure(const shape::Torus& torus) {
    // The arc plays no part, so an open ring gets the box of a full one.
    const float outer = torus.RingRadius + torus.TubeRadius;
    return Around({}, {outer, torus.TubeRadius, outer});
}

BoundingBox Measure(const shape::Lathe& lathe) {
    BoundingBox bounds;
    // Turned about Y, a point sweeps a level circle of radius x.
    for (const QVector2D point : lathe.Profile) bounds.Add(Around({0, point.y(), 0}, {point.x(), 0, point.x()}));
    return bounds;
}

BoundingBox Measure(const shape::Tube& tube) {
    BoundingBox bounds;
    for (const QVector4D point : tube.Points) bounds.Add(Around(point.toVector3D(), QVector3D(1, 1, 1) * point.w()));
    return bounds;
}

BoundingBox Measure(const shape::Prism& prism) {
    BoundingBox bounds;
    for (const QVector2D point : prism.Outline) bounds.Add(Around(QVector3D(point), {0, 0, prism.Depth / 2}));
    return bounds;
}

}  // namespace

BoundingBox BoundsOf(const Shape& shape) {
    return std::visit([](const auto& kind) { return Measure(kind); }, shape);
}

}  // namespace zovu::engine
