/*
 * Collects points and triangle indices for a mesh and keeps the triangles facing outwards. Callers
 * add points first and then refer to them by index, and both kinds of joining go through
 * AddTriangle, which settles the winding. Facet comes last, as it replaces the whole surface.
 */
#include "platform/engine/render/geometry/Surface.h"

namespace zovu::engine {
namespace {

QVector3D FaceNormal(QVector3D a, QVector3D b, QVector3D c) {
    // The length of this vector is twice the triangle's area, and it is not normalised.
    return QVector3D::crossProduct(b - a, c - a);
}

}  // namespace

uint32_t Surface::Add(QVector3D position, QVector3D normal) {
    Points.push_back({position, normal});
    return static_cast<uint32_t>(Points.size() - 1);
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    constexpr float kLeastAreaSquared = 1e-16f;
    const QVector3D face = FaceNormal(Points[a].Position, Points[b].Position, Points[c].Position);
    if (face.lengthSquared() < kLeastAreaSquared) return;
    if (QVector3D::dotProduct(face, Points[a].Normal + Points[b].Normal + Points[c].Normal) < 0) std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

void Surface::JoinRings(int rows, int columns) {
    // Counts back from the end, so the rings must be the newest points when this is called. With 2
    // rows of 4 among 10 points, the first is 2.
    const auto first = static_cast<uint32_t>(Points.size()) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t here = first + row * columns + column;
            // The last column wraps round to column 0 of the same row, which closes the ring.
            const uint32_t next = first + row * columns + (column + 1) % columns;
            AddTriangle(here, next, next + columns);
            AddTriangle(here, next + columns, here + columns);
        }
    }
}

void Surface::Facet() {
    Surface faceted;
    for (size_t i = 0; i < Indices.size(); i += 3) {
        const QVector3D a = Points[Indices[i]].Position;
        const QVector3D b = Points[Indices[i + 1]].Position;
        const QVector3D c = Points[Indices[i + 2]].Position;
        const QVector3D face = FaceNormal(a, b, c);
        // A sliver at a pole may have shrunk to nothing when the surface was scaled, and has no facing of its own.
        const float twiceArea = face.length();
        if (twiceArea == 0) continue;
        // Corners are no longer shared, so the indices simply count up.
        for (const QVector3D corner : {a, b, c}) faceted.Indices.push_back(faceted.Add(corner, face / twiceArea));
    }
    *this = std::move(faceted);
}

}  // namespace zovu::engine
