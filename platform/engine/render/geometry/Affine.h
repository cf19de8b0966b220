#pragma once

#include <QQuaternion>
#include <algorithm>
#include <cmath>

#include <QMatrix4x4>
#include <QVector3D>

namespace zovu::engine {

/// A 3D transform as the images of the three axes and of the origin: the form in which the GPU takes an instance.
struct Affine {
    QVector3D X{1, 0, 0};
    QVector3D Y{0, 1, 0};
    QVector3D Z{0, 0, 1};
    QVector3D Origin;

    /// Scales, then rotates by a unit quaternion, then moves.
    static Affine From(QVector3D position, const QQuaternion& rotation, QVector3D scale = {1, 1, 1}) {
        const float x = rotation.x(), y = rotation.y(), z = rotation.z(), w = rotation.scalar();
        return {QVector3D(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)) * scale.x(),
                QVector3D(2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)) * scale.y(),
                QVector3D(2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)) * scale.z(), position};
    }

    static Affine From(const QMatrix4x4& matrix) {
        const float* m = matrix.constData();
        return {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}, {m[12], m[13], m[14]}};
    }

    QVector3D MapVector(QVector3D vector) const { return X * vector.x() + Y * vector.y() + Z * vector.z(); }
    QVector3D MapPoint(QVector3D point) const { return MapVector(point) + Origin; }

    /// The transform that keeps normals perpendicular to a surface under this one, though not of unit length.
    Affine ForNormals() const {
        const float sign = IsMirroring() ? -1.0f : 1.0f;
        return {QVector3D::crossProduct(Y, Z) * sign, QVector3D::crossProduct(Z, X) * sign,
                QVector3D::crossProduct(X, Y) * sign};
    }

    bool IsMirroring() const { return QVector3D::dotProduct(QVector3D::crossProduct(X, Y), Z) < 0; }
    QVector3D Scale() const { return {X.length(), Y.length(), Z.length()}; }
    float LargestScale() const {
        return std::sqrt(std::max({X.lengthSquared(), Y.lengthSquared(), Z.lengthSquared()}));
    }
    QQuaternion Rotation() const { return QQuaternion::fromAxes(X.normalized(), Y.normalized(), Z.normalized()); }

    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.MapVector(inner.X), outer.MapVector(inner.Y), outer.MapVector(inner.Z),
                outer.MapPoint(inner.Origin)};
    }
};

}  // namespace zovu::engine
