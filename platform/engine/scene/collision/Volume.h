#pragma once

#include <array>
#include <optional>

#include "platform/engine/scene/collision/Ray.h"

namespace zovu::engine {

/// A box or a sphere in the world. A sphere has a radius and no size; a box has a size and no radius.
struct Volume {
    struct Hit {
        float Distance;
        QVector3D Normal;
    };

    /// Zero inside.
    float DistanceTo(const QVector3D& point) const;

    /// Where the ray enters the volume grown by `margin`; nothing if it starts inside. A box keeps its sharp edges.
    std::optional<Hit> Cast(const Ray& ray, float maxDistance, float margin) const;

    QVector3D Center;
    float Reach = 0;  // the radius of a sphere around all of it
    float Radius = 0;
    QVector3D HalfSize;
    std::array<QVector3D, 3> Axes;
};

}  // namespace zovu::engine
