/*
 * Lets GoogleTest print fixed-point values as decimals and compare them within a tolerance. The
 * PrintTo overloads must stay in the namespace of their types, where argument-dependent lookup
 * finds them.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/lockstep/math/FixedQuaternion.h"

namespace zovu::lockstep {

inline void PrintTo(Fixed64 value, std::ostream* out) {
    *out << value.ToString();
}

inline void PrintTo(const FixedVector3& v, std::ostream* out) {
    *out << '(' << v.X.ToString() << ", " << v.Y.ToString() << ", " << v.Z.ToString() << ')';
}

// Both ends of the range count as near.
inline testing::Matcher<Fixed64> IsNear(Fixed64 expected, Fixed64 tolerance = 0.001_fx) {
    return testing::AllOf(testing::Ge(expected - tolerance), testing::Le(expected + tolerance));
}

// Compares axis by axis, so a failure names the axis; the tolerance is not a distance.
inline testing::Matcher<FixedVector3> IsNear(const FixedVector3& expected, Fixed64 tolerance = 0.001_fx) {
    return testing::AllOf(testing::Field("X", &FixedVector3::X, IsNear(expected.X, tolerance)),
                          testing::Field("Y", &FixedVector3::Y, IsNear(expected.Y, tolerance)),
                          testing::Field("Z", &FixedVector3::Z, IsNear(expected.Z, tolerance)));
}

}  // namespace zovu::lockstep
