#pragma once

#include "platform/lockstep/math/FixedVector3.h"

namespace zovu::lockstep {

/// A rotation. Angles are in degrees; a positive yaw turns +Z toward +X, a positive pitch turns +Z toward -Y.
struct FixedQuaternion {
    Fixed64 X;
    Fixed64 Y;
    Fixed64 Z;
    Fixed64 W = 1;

    static constexpr FixedQuaternion Identity() { return {}; }

    /// Rolls about Z, then pitches about X, then yaws about Y.
    static FixedQuaternion Euler(const FixedVector3& degrees);
    static FixedQuaternion Euler(Fixed64 x, Fixed64 y, Fixed64 z) { return Euler({x, y, z}); }

    /// The axis may have any length; a zero axis gives the identity.
    static FixedQuaternion AngleAxis(Fixed64 degrees, const FixedVector3& axis);

    /// Turns +Z along forward, with +Y as near to up as it can be. A zero forward gives the identity.
    static FixedQuaternion LookRotation(const FixedVector3& forward, const FixedVector3& up = FixedVector3::Up());

    /// The shortest turn that takes one direction to the other.
    static FixedQuaternion FromToRotation(const FixedVector3& from, const FixedVector3& to);

    /// The inverse of Euler, with X in [-90, 90] and Y and Z in [-180, 180].
    FixedVector3 ToEuler() const;

    constexpr FixedQuaternion Inverse() const { return {-X, -Y, -Z, W}; }

    /// A zero quaternion gives the identity.
    FixedQuaternion Normalized() const;

    friend constexpr bool operator==(const FixedQuaternion&, const FixedQuaternion&) = default;

    /// Applies b first, then a.
    friend FixedQuaternion operator*(const FixedQuaternion& a, const FixedQuaternion& b);
    friend FixedVector3 operator*(const FixedQuaternion& rotation, const FixedVector3& v);
    FixedQuaternion& operator*=(const FixedQuaternion& other) { return *this = *this * other; }
};

constexpr Fixed64 Dot(const FixedQuaternion& a, const FixedQuaternion& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

/// The turn between two rotations, in degrees within [0, 180].
Fixed64 Angle(const FixedQuaternion& a, const FixedQuaternion& b);

/// These take the shorter way round, at a constant rate.
FixedQuaternion SlerpUnclamped(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 t);
FixedQuaternion Slerp(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 t);
FixedQuaternion RotateTowards(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 maxDegrees);

}  // namespace zovu::lockstep
