/*
 * Turns a quaternion into a 3x3 matrix and applies it to vectors, forward through the rows and
 * backward through the columns. The vector products here add up at full precision in a ProductSum
 * and round once per component, so that repeated rotations don't drift downward.
 */
#pragma once

#include "platform/lockstep/math/FixedQuaternion.h"
#include "platform/lockstep/math/ProductSum.h"

namespace zovu::lockstep {

// The products of FixedVector3, rounded to nearest as ProductSum does.

constexpr ProductSum ExactDot(const FixedVector3& a, const FixedVector3& b) {
    // Left unrounded, for callers that need the 32 fraction bits, such as a length handed to
    // FineAngle::OfPoint.
    return Product(a.X, b.X) + Product(a.Y, b.Y) + Product(a.Z, b.Z);
}

constexpr Fixed64 RoundedDot(const FixedVector3& a, const FixedVector3& b) {
    return ExactDot(a, b).Rounded();
}

constexpr FixedVector3 RoundedCross(const FixedVector3& a, const FixedVector3& b) {
    return {(Product(a.Y, b.Z) - Product(a.Z, b.Y)).Rounded(), (Product(a.Z, b.X) - Product(a.X, b.Z)).Rounded(),
            (Product(a.X, b.Y) - Product(a.Y, b.X)).Rounded()};
}

constexpr FixedVector3 RoundedScale(const FixedVector3& v, Fixed64 s) {
    return {Product(v.X, s).Rounded(), Product(v.Y, s).Rounded(), Product(v.Z, s).Rounded()};
}

/// A matrix by its columns. Those of a rotation are the turned right, up and forward axes.
struct FixedMatrix3 {
    // The default is the identity.
    FixedVector3 Axes[3] = {FixedVector3::Right(), FixedVector3::Up(), FixedVector3::Forward()};

    friend constexpr bool operator==(const FixedMatrix3&, const FixedMatrix3&) = default;

    // Expects a unit quaternion, since the diagonal is taken as 1 minus twice two squares.
    static constexpr FixedMatrix3 FromRotation(const FixedQuaternion& q) {
        const auto diagonal = [](Fixed64 a, Fixed64 b) {
            // Doubling comes before rounding, so the rounding error isn't doubled too.
            return 1 - (Product(a, a) + Product(b, b)).Twice().Rounded();
        };
        const auto mixed = [](Fixed64 a, Fixed64 b, Fixed64 c, Fixed64 w) {
            return (Product(a, b) + Product(c, w)).Twice().Rounded();
        };
        // For a yaw of 90 degrees, Y and W are about 0.7071, so the third column becomes (2 * Y *
        // W, 0, 1 - 2 * Y * Y) = (1, 0, 0): forward now points right.
        return {{{diagonal(q.Y, q.Z), mixed(q.X, q.Y, q.Z, q.W), mixed(q.X, q.Z, -q.Y, q.W)},
                 {mixed(q.X, q.Y, -q.Z, q.W), diagonal(q.X, q.Z), mixed(q.Y, q.Z, q.X, q.W)},
                 {mixed(q.X, q.Z, q.Y, q.W), mixed(q.Y, q.Z, -q.X, q.W), diagonal(q.X, q.Y)}}};
    }

    // Gathers one component from each column, because the matrix is stored by columns.
    constexpr FixedVector3 Row(int axis) const { return {Axes[0][axis], Axes[1][axis], Axes[2][axis]}; }

    constexpr FixedVector3 operator*(const FixedVector3& v) const {
        return {RoundedDot(Row(0), v), RoundedDot(Row(1), v), RoundedDot(Row(2), v)};
    }

    /// Multiplies by the transpose, which undoes a rotation.
    constexpr FixedVector3 Unrotate(const FixedVector3& v) const {
        // The inverse of a rotation is its transpose, so the columns serve as rows. This doesn't
        // hold for a matrix that scales or shears.
        return {RoundedDot(Axes[0], v), RoundedDot(Axes[1], v), RoundedDot(Axes[2], v)};
    }
};

}  // namespace zovu::lockstep
