/*
 * Projects, limits, moves and compares vectors in space. Directions are normalized first, so the
 * length of an axis or normal doesn't matter.
 */
#include "platform/lockstep/math/FixedVector3.h"

#include "platform/lockstep/math/UnitLength.h"

namespace zovu::lockstep {

FixedVector3 Project(const FixedVector3& v, const FixedVector3& onto) {
    const FixedVector3 direction = onto.Normalized();
    return direction * Dot(v, direction);
}

FixedVector3 ProjectOnPlane(const FixedVector3& v, const FixedVector3& normal) {
    return v - Project(v, normal);
}

FixedVector3 ClampLength(const FixedVector3& v, Fixed64 maxLength) {
    // A tiny vector's squared length rounds to zero and would pass a limit of zero unchanged, so
    // that limit is tested apart.
    return v.LengthSquared() > maxLength * maxLength || maxLength == 0 ? v.Normalized() * maxLength : v;
}

FixedVector3 MoveTowards(const FixedVector3& current, const FixedVector3& target, Fixed64 maxDistance) {
    const FixedVector3 offset = target - current;
    return offset.Length() <= maxDistance ? target : current + offset.Normalized() * maxDistance;
}

Fixed64 Angle(const FixedVector3& a, const FixedVector3& b) {
    const FixedVector3 first = a.Normalized();
    const FixedVector3 second = b.Normalized();
    if (first == FixedVector3{} || second == FixedVector3{}) return 0;

    // Half the angle, from the diagonals of the rhombus, stays precise where an arc cosine is flat. The scale keeps
    // the square of a short diagonal from vanishing.
    constexpr Fixed64 kScale = 256;
    // At a right angle both diagonals are equal, which gives 45 * 2 = 90.
    return Atan2Degrees(((first - second) * kScale).Length(), ((first + second) * kScale).Length()) * 2;
}

Fixed64 SignedAngle(const FixedVector3& from, const FixedVector3& to, const FixedVector3& axis) {
    // Sign counts zero as positive, so parallel vectors keep a positive angle.
    return Angle(from, to) * Sign(Dot(axis, Cross(from.Normalized(), to.Normalized())));
}

FixedVector3 AnyPerpendicular(const FixedVector3& v) {
    // Picking the larger of X and Z keeps the result from being zero unless the vector is: for +Z
    // the first form would vanish.
    return (Abs(v.X) > Abs(v.Z) ? FixedVector3{-v.Y, v.X, 0} : FixedVector3{0, -v.Z, v.Y}).Normalized();
}

}  // namespace zovu::lockstep
