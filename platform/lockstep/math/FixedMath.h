#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

inline constexpr Fixed64 kPi = Fixed64::FromRaw(205887);
inline constexpr Fixed64 kHalfPi = Fixed64::FromRaw(102944);
inline constexpr Fixed64 kTwoPi = Fixed64::FromRaw(411775);
inline constexpr Fixed64 kDegreesToRadians = Fixed64::FromRaw(1143);
inline constexpr Fixed64 kRadiansToDegrees = Fixed64::FromRaw(3754936);

constexpr Fixed64 Abs(Fixed64 value) {
    return value.Raw < 0 ? -value : value;
}
constexpr Fixed64 Min(Fixed64 a, Fixed64 b) {
    return a.Raw < b.Raw ? a : b;
}
constexpr Fixed64 Max(Fixed64 a, Fixed64 b) {
    return a.Raw > b.Raw ? a : b;
}

/// The sign of zero is +1.
constexpr Fixed64 Sign(Fixed64 value) {
    return value.Raw < 0 ? -1 : 1;
}

/// The lower bound is tested first, which decides the result when the bounds are crossed.
constexpr Fixed64 Clamp(Fixed64 value, Fixed64 low, Fixed64 high) {
    return value.Raw < low.Raw ? low : Min(value, high);
}
constexpr Fixed64 Clamp01(Fixed64 value) {
    return Clamp(value, 0, 1);
}

constexpr Fixed64 LerpUnclamped(Fixed64 from, Fixed64 to, Fixed64 t) {
    return from + (to - from) * t;
}
constexpr Fixed64 Lerp(Fixed64 from, Fixed64 to, Fixed64 t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where a value lies between two others, clamped to [0, 1].
constexpr Fixed64 InverseLerp(Fixed64 from, Fixed64 to, Fixed64 value) {
    return Clamp01((value - from) / (to - from));
}

constexpr Fixed64 MoveTowards(Fixed64 current, Fixed64 target, Fixed64 maxDelta) {
    return Abs(target - current) > maxDelta ? current + maxDelta * Sign(target - current) : target;
}

constexpr Fixed64 Floor(Fixed64 value) {
    return Fixed64::FromRaw(value.Raw & -Fixed64::kRawOne);
}
constexpr Fixed64 Ceiling(Fixed64 value) {
    return -Floor(-value);
}

/// Halves round up.
constexpr Fixed64 Round(Fixed64 value) {
    return Floor(value + 0.5_fx);
}

constexpr int64_t FloorToLong(Fixed64 value) {
    return value.Raw >> Fixed64::kFractionBits;
}
constexpr int FloorToInt(Fixed64 value) {
    return static_cast<int>(FloorToLong(value));
}
constexpr int CeilToInt(Fixed64 value) {
    return FloorToInt(Ceiling(value));
}
constexpr int RoundToInt(Fixed64 value) {
    return FloorToInt(Round(value));
}
constexpr int TruncateToInt(Fixed64 value) {
    return static_cast<int>(value.Raw / Fixed64::kRawOne);
}

/// Wraps a value into [0, length).
constexpr Fixed64 Repeat(Fixed64 value, Fixed64 length) {
    const Fixed64 rest = value % length;
    return rest < 0 ? rest + length : rest;
}

/// The shorter turn from one angle to another, in degrees within [-180, 180).
constexpr Fixed64 DeltaAngle(Fixed64 from, Fixed64 to) {
    return Repeat(to - from + 180, 360) - 180;
}

/// The square root, rounded down.
inline uint64_t IntegerSqrt(uint64_t value) {
    // The processor's root is only a first guess: the loops settle on the exact answer, whatever it was. A value
    // below 2^63 converts to a double in one instruction.
    const double guess =
        value >> 63 == 0 ? static_cast<double>(static_cast<int64_t>(value)) : static_cast<double>(value);
    uint64_t root = std::min<uint64_t>(static_cast<int64_t>(__builtin_sqrt(guess)), UINT32_MAX);
    while (root * root > value) --root;
    while (value - root * root > 2 * root) ++root;
    return root;
}

/// The root of a value too wide to shift by the fraction bits.
Fixed64 WideSqrt(Fixed64 value);

/// Rounded down; zero for a negative value.
inline Fixed64 Sqrt(Fixed64 value) {
    if (value.Raw <= 0) return {};
    const auto raw = static_cast<uint64_t>(value.Raw);
    if (raw >> 48 != 0) return WideSqrt(value);
    return Fixed64::FromRaw(static_cast<int64_t>(IntegerSqrt(raw << Fixed64::kFractionBits)));
}

// Angles are in radians unless the name says otherwise. Results are within one raw unit of the true value.

Fixed64 Sin(Fixed64 radians);
Fixed64 Cos(Fixed64 radians);
Fixed64 Tan(Fixed64 radians);
Fixed64 Atan(Fixed64 value);

/// In [-pi, pi]; zero at the origin.
Fixed64 Atan2(Fixed64 y, Fixed64 x);

/// Both clamp their argument to [-1, 1].
Fixed64 Asin(Fixed64 value);
Fixed64 Acos(Fixed64 value);

/// These are exact at right angles, which a detour over kDegreesToRadians is not.
Fixed64 SinDegrees(Fixed64 degrees);
Fixed64 CosDegrees(Fixed64 degrees);
Fixed64 Atan2Degrees(Fixed64 y, Fixed64 x);

}  // namespace zovu::lockstep
