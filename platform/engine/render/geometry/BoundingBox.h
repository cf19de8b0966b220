#pragma once

#include <limits>

#include "platform/engine/render/geometry/Affine.h"

namespace zovu::engine {

/// A box along the axes. It starts empty.
struct BoundingBox {
    static constexpr float kHuge = std::numeric_limits<float>::max();

    QVector3D Min{kHuge, kHuge, kHuge};
    QVector3D Max{-kHuge, -kHuge, -kHuge};

    bool IsEmpty() const { return Min.x() > Max.x(); }
    QVector3D Center() const { return (Min + Max) / 2; }
    QVector3D HalfSize() const { return (Max - Min) / 2; }
    float Radius() const { return HalfSize().length(); }

    void Add(QVector3D point) { Add(BoundingBox{point, point}); }

    void Add(const BoundingBox& other) {
        for (int axis = 0; axis < 3; ++axis) {
            Min[axis] = std::min(Min[axis], other.Min[axis]);
            Max[axis] = std::max(Max[axis], other.Max[axis]);
        }
    }

    /// The smallest box that holds this one after the transform.
    BoundingBox Mapped(const Affine& transform) const {
        if (IsEmpty()) return {};
        const QVector3D half = HalfSize();
        const QVector3D center = transform.MapPoint(Center());
        const QVector3D reach = Abs(transform.X) * half.x() + Abs(transform.Y) * half.y() + Abs(transform.Z) * half.z();
        return {center - reach, center + reach};
    }

    /// Zero for a point inside.
    float DistanceTo(QVector3D point) const {
        const QVector3D gap = Abs(point - Center()) - HalfSize();
        return ((gap + Abs(gap)) / 2).length();
    }

    /// Whether the straight line between the two points passes through the box.
    bool Crosses(QVector3D from, QVector3D to) const {
        if (IsEmpty()) return false;
        float enter = 0;
        float leave = 1;
        const QVector3D way = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(way[axis]) < 1e-6f) {
                if (from[axis] < Min[axis] || from[axis] > Max[axis]) return false;
                continue;
            }
            const float a = (Min[axis] - from[axis]) / way[axis];
            const float b = (Max[axis] - from[axis]) / way[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
            if (enter > leave) return false;
        }
        return true;
    }

    /// How far the box reaches from its centre along a unit direction.
    float ReachAlong(QVector3D direction) const { return QVector3D::dotProduct(Abs(direction), HalfSize()); }

private:
    static QVector3D Abs(QVector3D v) { return {std::abs(v.x()), std::abs(v.y()), std::abs(v.z())}; }
};

}  // namespace zovu::engine
