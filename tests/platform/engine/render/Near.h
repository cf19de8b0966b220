/*
 * Lets failed assertions print a QVector3D's coordinates, and matches vectors that lie within 0.01
 * of a point.
 */
#pragma once

#include <ostream>

#include <QVector3D>
#include <gmock/gmock.h>

inline void PrintTo(const QVector3D& vector, std::ostream* out) {
    *out << '[' << vector.x() << ", " << vector.y() << ", " << vector.z() << ']';
}

namespace zovu::engine {

MATCHER_P3(IsNear, x, y, z, "") {
    return arg.distanceToPoint(QVector3D(x, y, z)) < 0.01f;
}

}  // namespace zovu::engine
