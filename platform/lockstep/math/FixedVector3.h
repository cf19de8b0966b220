#pragma once

#include "platform/lockstep/math/FixedMath.h"
#include "platform/lockstep/math/FixedVector2.h"
#include "platform/lockstep/math/UnitLength.h"

namespace zovu::lockstep {

/// Space is left-handed: +X right, +Y up, +Z forward.
struct FixedVector3 {
    Fixed64 X;
    Fixed64 Y;
    Fixed64 Z;

    static constexpr FixedVector3 Zero() { return {}; }
    static constexpr FixedVector3 One() { return {1, 1, 1}; }
    static constexpr FixedVector3 Right() { return {1, 0, 0}; }
    static constexpr FixedVector3 Left() { return {-1, 0, 0}; }
    static constexpr FixedVector3 Up() { return {0, 1, 0}; }
    static constexpr FixedVector3 Down() { return {0, -1, 0}; }
    static constexpr FixedVector3 Forward() { return {0, 0, 1}; }
    static constexpr FixedVector3 Back() { return {0, 0, -1}; }
    static constexpr FixedVector3 FromXZ(FixedVector2 ground) { return {ground.X, 0, ground.Y}; }

    constexpr FixedVector2 XZ() const { return {X, Z}; }

    /// The same vector with Y set to zero.
    constexpr FixedVector3 Horizontal() const { return {X, 0, Z}; }

    constexpr Fixed64 LengthSquared() const { return X * X + Y * Y + Z * Z; }
    Fixed64 Length() const { return Sqrt(LengthSquared()); }

    /// Zero stays zero; any other vector, however short or long, gets unit length.
    FixedVector3 Normalized() const {
        const auto [x, y, z] = ToUnitLength<3>({X.Raw, Y.Raw, Z.Raw});
        return {x, y, z};
    }

    constexpr Fixed64& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : Z; }
    constexpr Fixed64 operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : Z; }

    friend constexpr bool operator==(const FixedVector3&, const FixedVector3&) = default;
    friend constexpr FixedVector3 operator+(const FixedVector3& a, const FixedVector3& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr FixedVector3 operator-(const FixedVector3& a, const FixedVector3& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr FixedVector3 operator*(const FixedVector3& v, Fixed64 s) { return {v.X * s, v.Y * s, v.Z * s}; }
    friend constexpr FixedVector3 operator*(Fixed64 s, const FixedVector3& v) { return v * s; }
    friend constexpr FixedVector3 operator/(const FixedVector3& v, Fixed64 s) { return {v.X / s, v.Y / s, v.Z / s}; }
    constexpr FixedVector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr FixedVector3& operator+=(const FixedVector3& other) { return *this = *this + other; }
    constexpr FixedVector3& operator-=(const FixedVector3& other) { return *this = *this - other; }
    constexpr FixedVector3& operator*=(Fixed64 s) { return *this = *this * s; }
    constexpr FixedVector3& operator/=(Fixed64 s) { return *this = *this / s; }
};

constexpr Fixed64 Dot(const FixedVector3& a, const FixedVector3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

constexpr FixedVector3 Cross(const FixedVector3& a, const FixedVector3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// Component by component.
constexpr FixedVector3 Scale(const FixedVector3& a, const FixedVector3& b) {
    return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
}
constexpr FixedVector3 Abs(const FixedVector3& v) {
    return {Abs(v.X), Abs(v.Y), Abs(v.Z)};
}
constexpr FixedVector3 Min(const FixedVector3& a, const FixedVector3& b) {
    return {Min(a.X, b.X), Min(a.Y, b.Y), Min(a.Z, b.Z)};
}
constexpr FixedVector3 Max(const FixedVector3& a, const FixedVector3& b) {
    return {Max(a.X, b.X), Max(a.Y, b.Y), Max(a.Z, b.Z)};
}

inline Fixed64 Distance(const FixedVector3& a, const FixedVector3& b) {
    return (a - b).Length();
}
constexpr Fixed64 DistanceSquared(const FixedVector3& a, const FixedVector3& b) {
    return (a - b).LengthSquared();
}

constexpr FixedVector3 LerpUnclamped(const FixedVector3& from, const FixedVector3& to, Fixed64 t) {
    return from + (to - from) * t;
}
constexpr FixedVector3 Lerp(const FixedVector3& from, const FixedVector3& to, Fixed64 t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The part of a vector along another of any length, and the part across it.
FixedVector3 Project(const FixedVector3& v, const FixedVector3& onto);
FixedVector3 ProjectOnPlane(const FixedVector3& v, const FixedVector3& normal);

FixedVector3 ClampLength(const FixedVector3& v, Fixed64 maxLength);
FixedVector3 MoveTowards(const FixedVector3& current, const FixedVector3& target, Fixed64 maxDistance);

/// In degrees within [0, 180]; zero if either vector is zero.
Fixed64 Angle(const FixedVector3& a, const FixedVector3& b);

/// The angle, negative when the turn runs against the axis. About +Y a turn to the right is positive.
Fixed64 SignedAngle(const FixedVector3& from, const FixedVector3& to, const FixedVector3& axis);

/// A unit vector at right angles to the given one.
FixedVector3 AnyPerpendicular(const FixedVector3& v);

}  // namespace zovu::lockstep
