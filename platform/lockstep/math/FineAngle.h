#pragma once

#include <cstdint>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

/// Fraction bits of the intermediate values in trigonometry and rotations, which are rounded to Fixed64 only once.
inline constexpr int kFineBits = 30;
inline constexpr int64_t kFineOne = int64_t{1} << kFineBits;

constexpr int64_t FineProduct(int64_t a, int64_t b) {
    return (a * b) >> kFineBits;
}

constexpr Fixed64 RoundFine(int64_t fine) {
    constexpr int kShift = kFineBits - Fixed64::kFractionBits;
    return Fixed64::FromRaw((fine + (int64_t{1} << (kShift - 1))) >> kShift);
}

/// An angle in 2^-32 of a turn, on which all trigonometry is built.
struct FineAngle {
    static constexpr int64_t kTurn = int64_t{1} << 32;

    int64_t Units = 0;

    /// Both reduce the angle to less than two turns, which keeps its half unambiguous.
    static FineAngle FromDegrees(Fixed64 degrees);
    static FineAngle FromRadians(Fixed64 radians);

    /// The direction of a point, whose coordinates may have any common scale.
    static FineAngle OfPoint(int64_t x, int64_t y);

    constexpr FineAngle Half() const { return {Units / 2}; }
    Fixed64 ToDegrees() const;
    Fixed64 ToRadians() const;

    /// With kFineBits fraction bits.
    int64_t Sine() const;
    int64_t Cosine() const { return FineAngle{Units + kTurn / 4}.Sine(); }
};

}  // namespace zovu::lockstep
