/*
 * Does trigonometry in integers alone, so results are the same bits everywhere. Angles are counted
 * in 2^-32 of a turn and intermediate values have kFineBits fraction bits. A quarter turn is
 * therefore the same number as kFineOne, which lets Sine feed units straight into its series. Sine
 * and OfPoint first use symmetry to reach the small range where a short series is accurate, then
 * undo the reflections.
 */
#include "platform/lockstep/math/FineAngle.h"

#include <algorithm>
#include <bit>
#include <span>

namespace zovu::lockstep {
namespace {

constexpr int64_t kQuarterTurn = FineAngle::kTurn / 4;
constexpr int64_t kRawDegreesPerTurn = 360 * Fixed64::kRawOne;
constexpr int64_t kTurnsPerRadian = 44798133900177;  // 48 fraction bits
constexpr int64_t kRadiansPerTurn = 1686629713;      // 28 fraction bits
constexpr int64_t kUnitsPerRadian = 683565276;
constexpr int64_t kTanSixteenthTurn = 444758426;

// Taylor series in odd powers, highest first: sin(x * pi / 2) and atan(x).
constexpr int64_t kSineSeries[] = {61, -3864, 172272, -5026995, 85569306, -693598668, 1686629713};
constexpr int64_t kArcTangentSeries[] = {63161284,   -71582788, 82595525,   -97612893, 119304647,
                                         -153391689, 214748365, -357913941, 1073741824};

// Horner's scheme in x squared; the last product with x makes the powers odd.
int64_t OddSeries(std::span<const int64_t> coefficients, int64_t x) {
    const int64_t square = FineProduct(x, x);
    int64_t sum = 0;
    for (const int64_t coefficient : coefficients) sum = FineProduct(sum, square) + coefficient;
    return FineProduct(sum, x);
}

/// The angle of a slope in [0, 1].
int64_t FirstOctantAngle(int64_t slope) {
    const auto nearZero = [](int64_t x) { return FineProduct(OddSeries(kArcTangentSeries, x), kUnitsPerRadian); };
    // The arctangent series converges slowly near 1, so steeper slopes use atan(s) = 1/8 turn -
    // atan((1 - s) / (1 + s)), whose argument is small again. Slope 1 becomes 0 and gives exactly
    // 1/8 turn.
    if (slope <= kTanSixteenthTurn) return nearZero(slope);
    return kQuarterTurn / 2 - nearZero((kFineOne - slope) * kFineOne / (kFineOne + slope));
}

uint64_t Magnitude(int64_t value) {
    // Negating as unsigned also works for INT64_MIN, whose magnitude does not fit int64_t.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : value;
}

}  // namespace

FineAngle FineAngle::FromDegrees(Fixed64 degrees) {
    // The remainder comes first to keep the product with kTurn within 64 bits. 90 degrees gives
    // 2^30, a quarter turn.
    return {degrees.Raw % (2 * kRawDegreesPerTurn) * kTurn / kRawDegreesPerTurn};
}

FineAngle FineAngle::FromRadians(Fixed64 radians) {
    // 16 + 48 fraction bits less 32 leave units. The cast may drop high bits, but 2^64 is a
    // multiple of two turns, so the angle stays the same.
    return {static_cast<int64_t>((Int128{radians.Raw} * kTurnsPerRadian) >> 32) % (2 * kTurn)};
}

FineAngle FineAngle::OfPoint(int64_t x, int64_t y) {
    const uint64_t width = Magnitude(x);
    const uint64_t height = Magnitude(y);
    const uint64_t longer = std::max(width, height);
    if (longer == 0) return {};

    // Both sides lose the same low bits until the longer fits 32, so the shift by kFineBits cannot
    // overflow.
    const int excess = std::max(0, static_cast<int>(std::bit_width(longer)) - 32);
    const uint64_t slope = (std::min(width, height) >> excess << kFineBits) / (longer >> excess);
    int64_t units = FirstOctantAngle(static_cast<int64_t>(slope));
    // Undoes the reflections in turn. For (-1, 1) the slope gives 1/8 turn, and x < 0 makes it
    // 3/8, or 135 degrees.
    if (height > width) units = kQuarterTurn - units;
    if (x < 0) units = 2 * kQuarterTurn - units;
    return {y < 0 ? -units : units};
}

Fixed64 FineAngle::ToDegrees() const {
    return Fixed64::FromRaw((Units * kRawDegreesPerTurn + kTurn / 2) >> 32);
}

Fixed64 FineAngle::ToRadians() const {
    return RoundFine(static_cast<int64_t>((Int128{Units} * kRadiansPerTurn) >> kFineBits));
}

int64_t FineAngle::Sine() const {
    // The mask works for negative angles too: -90 and 270 degrees share their low 32 bits. Both
    // give a quarter turn here, and the half-turn bit below turns the sine of 1 into -1.
    const int64_t inHalfTurn = Units & (2 * kQuarterTurn - 1);
    const int64_t sine = OddSeries(kSineSeries, std::min(inHalfTurn, 2 * kQuarterTurn - inHalfTurn));
    return (Units & 2 * kQuarterTurn) != 0 ? -sine : sine;
}

}  // namespace zovu::lockstep
