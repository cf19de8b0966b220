/*
 * Computes trigonometry by way of FineAngle, rounding to Fixed64 as the last step, and finishes
 * the square roots whose argument is too large for the shift in Sqrt.
 */
#include "platform/lockstep/math/FixedMath.h"

#include <algorithm>

#include "platform/lockstep/math/FineAngle.h"

namespace zovu::lockstep {
namespace {

/// The angle whose cosine is the given value.
FineAngle ArcCosine(Fixed64 value) {
    // Without the clamp, a value beyond 1 would make the difference under the root below negative.
    const int64_t cosine = Clamp(value, -1, 1).Raw << (kFineBits - Fixed64::kFractionBits);
    // The sine is the root of 1 - cosine², never negative, so the angle falls between zero and
    // half a turn.
    return FineAngle::OfPoint(cosine, static_cast<int64_t>(IntegerSqrt(kFineOne * kFineOne - cosine * cosine)));
}

}  // namespace

Fixed64 WideSqrt(Fixed64 value) {
    // The root's last eight bits, one by one.
    auto root = static_cast<int64_t>(IntegerSqrt(static_cast<uint64_t>(value.Raw)) << 8);
    for (int64_t bit = 128; bit != 0; bit /= 2) {
        // The square can pass 64 bits, hence Int128. A bit stays if the square still fits under
        // the value, so the root is rounded down.
        if (Int128{root + bit} * (root + bit) <= Int128{value.Raw} << 16) root += bit;
    }
    return Fixed64::FromRaw(root);
}

Fixed64 Sin(Fixed64 radians) {
    return RoundFine(FineAngle::FromRadians(radians).Sine());
}
Fixed64 Cos(Fixed64 radians) {
    return RoundFine(FineAngle::FromRadians(radians).Cosine());
}

Fixed64 Tan(Fixed64 radians) {
    const FineAngle angle = FineAngle::FromRadians(radians);
    // Both carry the same scale, which cancels in the quotient.
    return Fixed64::FromRaw(angle.Sine()) / Fixed64::FromRaw(angle.Cosine());
}

Fixed64 Atan(Fixed64 value) {
    return Atan2(value, 1);
}
Fixed64 Atan2(Fixed64 y, Fixed64 x) {
    return FineAngle::OfPoint(x.Raw, y.Raw).ToRadians();
}
Fixed64 Asin(Fixed64 value) {
    // Subtracting in angle units leaves a single rounding, in the conversion to radians.
    return FineAngle{FineAngle::kTurn / 4 - ArcCosine(value).Units}.ToRadians();
}
Fixed64 Acos(Fixed64 value) {
    return ArcCosine(value).ToRadians();
}
Fixed64 SinDegrees(Fixed64 degrees) {
    return RoundFine(FineAngle::FromDegrees(degrees).Sine());
}
Fixed64 CosDegrees(Fixed64 degrees) {
    return RoundFine(FineAngle::FromDegrees(degrees).Cosine());
}
Fixed64 Atan2Degrees(Fixed64 y, Fixed64 x) {
    return FineAngle::OfPoint(x.Raw, y.Raw).ToDegrees();
}

}  // namespace zovu::lockstep
