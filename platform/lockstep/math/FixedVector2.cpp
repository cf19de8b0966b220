/*
 * Normalizes, rotates and measures angles between plane vectors, leaving unit length to
 * FixedVector3.
 */
#include "platform/lockstep/math/FixedVector2.h"

#include "platform/lockstep/math/FixedVector3.h"

namespace zovu::lockstep {

FixedVector2 FixedVector2::Normalized() const {
    return FixedVector3::FromXZ(*this).Normalized().XZ();
}

FixedVector2 Rotate(FixedVector2 v, Fixed64 radians) {
    const Fixed64 sine = Sin(radians);
    const Fixed64 cosine = Cos(radians);
    return {v.X * cosine - v.Y * sine, v.X * sine + v.Y * cosine};
}

Fixed64 SignedAngle(FixedVector2 from, FixedVector2 to) {
    from = from.Normalized();
    to = to.Normalized();
    // Only the ratio of the two matters, but unit inputs keep long vectors from overflowing and
    // short ones from vanishing in the products.
    return Atan2Degrees(Cross(from, to), Dot(from, to));
}

}  // namespace zovu::lockstep
