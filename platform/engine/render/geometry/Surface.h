#pragma once

#include <cstdint>
#include <vector>

#include <QVector3D>

namespace zovu::engine {

/// Triangles with normals. For each triangle, (b - a) x (c - a) points outwards.
struct Surface {
    struct Point {
        QVector3D Position;
        QVector3D Normal;
    };

    std::vector<Point> Points;
    std::vector<uint32_t> Indices;

    uint32_t Add(QVector3D position, QVector3D normal);

    /// Takes the corners in either order and winds them by their normals. Drops a triangle without area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// Joins the last `rows` runs of `columns` points, each a closed ring, into a skin.
    void JoinRings(int rows, int columns);

    /// Gives every triangle points of its own with its flat normal.
    void Facet();
};

}  // namespace zovu::engine
