#pragma once

#include <array>
#include <span>
#include <vector>

#include <QVector2D>

namespace zovu::engine {

/// Positive for an outline that runs anticlockwise.
float SignedArea(std::span<const QVector2D> outline);

/// Cuts an anticlockwise outline into triangles of its points. One that crosses itself is filled only in part.
std::vector<std::array<int, 3>> Triangulate(std::span<const QVector2D> outline);

}  // namespace zovu::engine
