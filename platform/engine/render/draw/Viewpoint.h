#pragma once

#include <QPointF>
#include <QSizeF>
#include <array>
#include <optional>

#include <QVector2D>

#include "platform/engine/render/geometry/BoundingBox.h"

namespace zovu::engine {

/// Where a picture is taken from, and through which lens. It looks along its +Z.
struct Viewpoint {
    QVector3D Position;
    QQuaternion Rotation;
    float FieldOfView = 60;  // degrees, from the top of the picture to the bottom
    float Near = 0.2f;
    float Far = 900;
    QSizeF Size{1280, 720};  // pixels
    /// What the picture is about: whatever stands between the viewpoint and it is drawn see-through.
    std::optional<QVector3D> Subject;

    /// Looks at a box from a direction, from as close as shows all of it.
    static Viewpoint Framing(const BoundingBox& box, const QQuaternion& rotation, float fieldOfView, QSizeF size);

    QMatrix4x4 ViewProjection() const;

    /// How far the picture reaches to the right and upwards, one metre ahead.
    QVector2D HalfExtent() const;

    /// How many pixels a metre covers, one metre ahead.
    float PixelsPerMetre() const { return static_cast<float>(Size.height()) / (2 * HalfExtent().y()); }

    /// Pixels from the top left corner in x and y; in z the metres ahead, which are negative behind the viewpoint.
    QVector3D WorldToScreen(QVector3D point) const;

    /// The unit direction in which a pixel looks.
    QVector3D ScreenToDirection(QPointF pixel) const;
};

/// The pyramid that a viewpoint sees.
class Frustum {
public:
    explicit Frustum(const Viewpoint& viewpoint);

    /// May also be true for a box that just misses an edge.
    bool Touches(const BoundingBox& box) const;

private:
    QVector3D apex_;
    std::array<QVector3D, 4> inwardNormals_;
};

}  // namespace zovu::engine
