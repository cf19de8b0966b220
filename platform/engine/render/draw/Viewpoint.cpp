/*
 * Holds the camera's geometry: fitting a box into the picture, converting between world and
 * pixels, and telling which boxes may be in view. HalfExtent, the picture's reach one metre ahead,
 * is the measure the rest builds on. World points are brought into the camera's axes by the
 * conjugate of its rotation, after which z is the depth.
 */
#include "platform/engine/render/draw/Viewpoint.h"

#include <QtMath>

namespace zovu::engine {

Viewpoint Viewpoint::Framing(const BoundingBox& box, const QQuaternion& rotation, float fieldOfView, QSizeF size) {
    Viewpoint viewpoint{.Rotation = rotation, .FieldOfView = fieldOfView, .Size = size};
    const QVector2D extent = viewpoint.HalfExtent();
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const QVector3D point = rotation.conjugated() * (box.HalfSize() * signs);
        const float needed = std::max(std::abs(point.x()) / extent.x(), std::abs(point.y()) / extent.y());
        // A corner z beyond the centre lies distance + z ahead, where the picture reaches extent *
        // (distance + z). With x = 1, an extent of 0.5 and z = -1, the distance must be 2 + 1 = 3.
        distance = std::max(distance, needed - point.z());
    }
    viewpoint.Position = box.Center() - rotation * QVector3D(0, 0, distance);
    viewpoint.Near = distance / 50;
    viewpoint.Far = 2 * (distance + box.Radius());
    return viewpoint;
}

QMatrix4x4 Viewpoint::ViewProjection() const {
    // Each call multiplies on the right, so a point meets them in reverse: moved, turned, flipped
    // in z, then projected.
    QMatrix4x4 matrix;
    matrix.perspective(FieldOfView, static_cast<float>(Size.width() / Size.height()), Near, Far);
    matrix.scale(1, 1, -1);  // OpenGL looks along -Z
    matrix.rotate(Rotation.conjugated());
    matrix.translate(-Position);
    return matrix;
}

QVector2D Viewpoint::HalfExtent() const {
    const float up = std::tan(qDegreesToRadians(FieldOfView) / 2);
    return {up * static_cast<float>(Size.width() / Size.height()), up};
}

QVector3D Viewpoint::WorldToScreen(QVector3D point) const {
    const QVector3D local = Rotation.conjugated() * (point - Position);
    // The absolute depth keeps a point behind the camera from swapping sides, and the floor avoids
    // a division by zero beside the camera. Callers tell front from back by the returned z.
    const float scale = PixelsPerMetre() / std::max(std::abs(local.z()), 1e-4f);
    return {static_cast<float>(Size.width()) / 2 + local.x() * scale,
            static_cast<float>(Size.height()) / 2 - local.y() * scale, local.z()};
}

QVector3D Viewpoint::ScreenToDirection(QPointF pixel) const {
    // Pixel rows grow downwards, hence the reversed y. Offsets are in pixels, so the depth is one
    // metre in pixels too.
    const QVector2D offset(QPointF(pixel.x() - Size.width() / 2, Size.height() / 2 - pixel.y()));
    return Rotation * QVector3D(offset, PixelsPerMetre()).normalized();
}

Frustum::Frustum(const Viewpoint& viewpoint) : apex_(viewpoint.Position) {
    const QVector2D extent = viewpoint.HalfExtent();
    // Each normal is perpendicular to one side of the pyramid: (1, 0, e) gives 0 for the left edge
    // (-e, 0, 1). All four planes pass through the apex; Near and Far play no part.
    inwardNormals_ = {{{1, 0, extent.x()}, {-1, 0, extent.x()}, {0, 1, extent.y()}, {0, -1, extent.y()}}};
    for (QVector3D& normal : inwardNormals_) normal = viewpoint.Rotation * normal.normalized();
}

bool Frustum::Touches(const BoundingBox& box) const {
    const QVector3D offset = box.Center() - apex_;
    return std::ranges::all_of(inwardNormals_, [&](QVector3D normal) {
        // A box is out only if it lies wholly beyond one plane: a centre 3 outside with a reach of
        // 4 gives 1, and stays.
        return QVector3D::dotProduct(normal, offset) + box.ReachAlong(normal) >= 0;
    });
}

}  // namespace zovu::engine
