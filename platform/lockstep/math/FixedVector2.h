/*
 * A plane vector of two fixed-point numbers with its arithmetic. The products here round down to
 * 16 fraction bits at each multiplication, so very short vectors lose their length; Normalized
 * takes another route and does not depend on LengthSquared.
 */
#pragma once

#include "platform/lockstep/math/FixedMath.h"

namespace zovu::lockstep {

struct FixedVector2 {
    Fixed64 X;
    Fixed64 Y;

    static constexpr FixedVector2 Zero() { return {}; }
    static constexpr FixedVector2 Up() { return {0, 1}; }
    static constexpr FixedVector2 Right() { return {1, 0}; }

    // A component below 1/256 squares to zero: raw 255 * 255 = 65025 is less than the 65536 that
    // makes one raw unit. At the other end the sum must stay below 2^47, a length of about 11.8
    // million.
    constexpr Fixed64 LengthSquared() const { return X * X + Y * Y; }
    Fixed64 Length() const { return Sqrt(LengthSquared()); }

    /// Zero stays zero.
    FixedVector2 Normalized() const;

    // Compares raw values exactly, with no tolerance.
    friend constexpr bool operator==(const FixedVector2&, const FixedVector2&) = default;
    friend constexpr FixedVector2 operator+(FixedVector2 a, FixedVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a, FixedVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr FixedVector2 operator*(FixedVector2 v, Fixed64 s) { return {v.X * s, v.Y * s}; }
    friend constexpr FixedVector2 operator*(Fixed64 s, FixedVector2 v) { return v * s; }
    friend constexpr FixedVector2 operator/(FixedVector2 v, Fixed64 s) { return {v.X / s, v.Y / s}; }
    constexpr FixedVector2 operator-() const { return {-X, -Y}; }
    // The compound forms go through the binary ones, so both give identical bits.
    constexpr FixedVector2& operator+=(FixedVector2 other) { return *this = *this + other; }
    constexpr FixedVector2& operator-=(FixedVector2 other) { return *this = *this - other; }
    constexpr FixedVector2& operator*=(Fixed64 s) { return *this = *this * s; }
    constexpr FixedVector2& operator/=(Fixed64 s) { return *this = *this / s; }
};

constexpr Fixed64 Dot(FixedVector2 a, FixedVector2 b) {
    return a.X * b.X + a.Y * b.Y;
}

/// Positive when b lies counter-clockwise of a.
constexpr Fixed64 Cross(FixedVector2 a, FixedVector2 b) {
    // From right (1, 0) to up (0, 1) this is 1 * 1 - 0 * 0 = 1.
    return a.X * b.Y - a.Y * b.X;
}

inline Fixed64 Distance(FixedVector2 a, FixedVector2 b) {
    return (a - b).Length();
}
constexpr FixedVector2 Lerp(FixedVector2 from, FixedVector2 to, Fixed64 t) {
    // The clamp keeps the result between the ends, and t = 1 gives exactly the end.
    return from + (to - from) * Clamp01(t);
}

/// Counter-clockwise.
FixedVector2 Rotate(FixedVector2 v, Fixed64 radians);

/// In degrees, positive counter-clockwise.
Fixed64 SignedAngle(FixedVector2 from, FixedVector2 to);

}  // namespace zovu::lockstep
