/*
 * Splits an outline into triangles by cutting off one ear at a time, and measures its signed area
 * with the same cross product. Triangulate works on a shrinking ring of indices into the outline,
 * which itself stays unchanged, and asks IsEar about each corner. The turn tests take the inside
 * to lie on the left, so the points must run anticlockwise.
 */
#include "platform/engine/render/geometry/Polygon.h"

#include <algorithm>
#include <numeric>

namespace zovu::engine {
namespace {

/// Positive when the path a, b, c turns left.
float Turn(QVector2D a, QVector2D b, QVector2D c) {
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

bool IsEar(std::span<const QVector2D> outline, const std::vector<int>& remaining, const std::array<int, 3>& corner) {
    const QVector2D a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A straight corner, whose turn is 0, passes too. A point on an edge of the triangle counts as
    // inside it and blocks the cut.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(remaining, [&](int index) {
               const QVector2D point = outline[index];
               return std::ranges::find(corner, index) == corner.end() && Turn(a, b, point) >= 0 &&
                      Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
           });
}

}  // namespace

float SignedArea(std::span<const QVector2D> outline) {
    float area = 0;
    // The unit square from the origin gives turns of 0, 1, 1 and 0, halved and summed to 1.
    for (size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const QVector2D> outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    for (size_t at = 0; remaining.size() >= 3 && at < remaining.size();) {
        const size_t count = remaining.size();
        const std::array corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, corner)) {
            triangles.push_back(corner);
            remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(at));
            // A cut can turn an earlier corner into an ear, so the search starts again. It ends
            // when a whole round finds none.
            at = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

}  // namespace zovu::engine
