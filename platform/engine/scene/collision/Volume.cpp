/*
 * Measures distances to boxes and spheres and casts rays at them. Cast first rejects volumes out
 * of reach with a cheap sphere test, then hands over to the exact test for the shape.
 */
#include "platform/engine/scene/collision/Volume.h"

#include <algorithm>
#include <cmath>

namespace zovu::engine {
namespace {

float Dot(const QVector3D& a, const QVector3D& b) {
    return QVector3D::dotProduct(a, b);
}

std::optional<Volume::Hit> CastAtSphere(const QVector3D& center, float radius, const Ray& ray, float maxDistance) {
    const QVector3D toCenter = center - ray.Origin;
    const float along = Dot(toCenter, ray.Direction);
    // By Pythagoras: with radius 5 and a centre 10 along the ray and 3 beside it, this is 25 - 9 =
    // 16, so the ray enters at 10 - 4 = 6.
    const float halfChordSquared = radius * radius - (toCenter - ray.Direction * along).lengthSquared();
    if (halfChordSquared < 0) return std::nullopt;

    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    return Volume::Hit{distance, (ray.At(distance) - center).normalized()};
}

std::optional<Volume::Hit> CastAtBox(const Volume& box, float margin, const Ray& ray, float maxDistance) {
    Volume::Hit entry{-1, {}};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.HalfSize[axis] + margin;
        const float offset = Dot(box.Center - ray.Origin, box.Axes[axis]);
        const float speed = Dot(ray.Direction, box.Axes[axis]);
        // A parallel ray never crosses this pair of faces: it misses if it runs outside them, else
        // the other axes decide. It also must not reach the divisions by speed.
        if (std::abs(speed) < 1e-8f) {
            if (std::abs(offset) > half) return std::nullopt;
            continue;
        }
        const float side = std::copysign(1.0f, speed);
        // With offset 10, half 2 and speed 1, the ray is between the faces from 8 to 12. The
        // normal points against the ray.
        const float enters = (offset - side * half) / speed;
        if (enters > entry.Distance) entry = {enters, box.Axes[axis] * -side};
        exit = std::min(exit, (offset + side * half) / speed);
    }
    // The ray is in the box from the last entry to the first exit. A negative entry means that it
    // starts inside or past the box.
    if (entry.Distance < 0 || entry.Distance > exit) return std::nullopt;
    return entry;
}

}  // namespace

float Volume::DistanceTo(const QVector3D& point) const {
    // For half sizes of 1, a point at (4, 5, 0) along the axes is (3, 4, 0) outside, so 5 away.
    QVector3D outside;
    for (int axis = 0; axis < 3; ++axis) {
        outside[axis] = std::max(std::abs(Dot(point - Center, Axes[axis])) - HalfSize[axis], 0.0f);
    }
    return std::max(outside.length() - Radius, 0.0f);
}

std::optional<Volume::Hit> Volume::Cast(const Ray& ray, float maxDistance, float margin) const {
    // Most volumes are nowhere near the ray. A grown box's corner moves out by less than twice the margin.
    const QVector3D nearest = ray.At(std::clamp(Dot(Center - ray.Origin, ray.Direction), 0.0f, maxDistance));
    const float reach = Reach + 2 * margin;
    if ((nearest - Center).lengthSquared() > reach * reach) return std::nullopt;

    return Radius > 0 ? CastAtSphere(Center, Radius + margin, ray, maxDistance)
                      : CastAtBox(*this, margin, ray, maxDistance);
}

}  // namespace zovu::engine
