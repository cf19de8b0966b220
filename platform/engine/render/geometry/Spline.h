#pragma once

namespace zovu::engine {

/// The Catmull-Rom curve from `from` (t = 0) to `to` (t = 1), shaped by their neighbours.
template <typename Point>
Point Spline(const Point& before, const Point& from, const Point& to, const Point& after, float t) {
    const Point cubic = (from - to) * 3 + after - before;
    const Point square = before * 2 - from * 5 + to * 4 - after;
    return from + ((cubic * t + square) * t + to - before) * (t / 2);
}

}  // namespace zovu::engine
