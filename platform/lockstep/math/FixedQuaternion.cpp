/*
 * Builds, combines and takes apart rotations stored as quaternions. Angles pass through FineAngle
 * and are halved there, because a quaternion holds the sine and cosine of half its turn. Slerp,
 * RotateTowards and Angle all rest on Turn, which measures the way from one rotation to another;
 * the first two then apply a part of it on the right of the starting rotation. Products of
 * quaternions are not brought back to unit length, so the interpolating functions normalize their
 * results.
 */
#include "platform/lockstep/math/FixedQuaternion.h"

#include "platform/lockstep/math/FineAngle.h"
#include "platform/lockstep/math/FixedMatrix3.h"
#include "platform/lockstep/math/UnitLength.h"

namespace zovu::lockstep {
namespace {

// The axis must have unit length, or the result won't. A zero axis with a zero angle gives the
// identity, which is what Turn yields for equal rotations.
FixedQuaternion AboutUnitAxis(const FixedVector3& axis, FineAngle halfAngle) {
    const int64_t sine = halfAngle.Sine();
    // The shift removes the fraction bits of the axis, leaving the fine scale of the sine for
    // RoundFine.
    const auto scaled = [sine](Fixed64 value) { return RoundFine((value.Raw * sine) >> Fixed64::kFractionBits); };
    return {scaled(axis.X), scaled(axis.Y), scaled(axis.Z), RoundFine(halfAngle.Cosine())};
}

/// The shorter turn, in the frame of the first rotation, that leads to the second.
struct Turn {
    FixedVector3 Axis;
    FineAngle HalfAngle;

    Turn(const FixedQuaternion& from, const FixedQuaternion& to) {
        // Multiplying from by this on the right leads back to to, which is why the axis is in the
        // frame of from.
        const FixedQuaternion turn = from.Inverse() * to;
        // A quaternion and its negative are the same rotation. Making W non-negative picks the one
        // with a half angle of at most 90 degrees. Sign gives +1 for zero, so a half turn keeps
        // its axis.
        const FixedVector3 imaginary = FixedVector3{turn.X, turn.Y, turn.Z} * Sign(turn.W);
        Axis = imaginary.Normalized();
        // The dot product with its own direction is the length of the imaginary part. The product
        // with 1 lifts W to the same 32 fraction bits, as both coordinates must share a scale.
        HalfAngle = FineAngle::OfPoint(Product(Abs(turn.W), 1).Raw(), ExactDot(imaginary, Axis).Raw());
    }

    Fixed64 Degrees() const { return HalfAngle.ToDegrees() * 2; }
};

}  // namespace

FixedQuaternion FixedQuaternion::Euler(const FixedVector3& degrees) {
    const FineAngle pitch = FineAngle::FromDegrees(degrees.X).Half();
    const FineAngle yaw = FineAngle::FromDegrees(degrees.Y).Half();
    // A pure yaw needs one sine and one cosine instead of six values.
    if (degrees.X == 0 && degrees.Z == 0) return AboutUnitAxis(FixedVector3::Up(), yaw);

    const FineAngle roll = FineAngle::FromDegrees(degrees.Z).Half();
    const int64_t sx = pitch.Sine(), cx = pitch.Cosine();
    const int64_t sy = yaw.Sine(), cy = yaw.Cosine();
    const int64_t sz = roll.Sine(), cz = roll.Cosine();
    const auto product = [](int64_t a, int64_t b, int64_t c) { return FineProduct(FineProduct(a, b), c); };
    // The expanded product yaw * pitch * roll, in which the rightmost applies first. Each
    // component stays at the fine scale until its one rounding.
    return {RoundFine(product(sx, cy, cz) + product(cx, sy, sz)), RoundFine(product(cx, sy, cz) - product(sx, cy, sz)),
            RoundFine(product(cx, cy, sz) - product(sx, sy, cz)), RoundFine(product(cx, cy, cz) + product(sx, sy, sz))};
}

FixedQuaternion FixedQuaternion::AngleAxis(Fixed64 degrees, const FixedVector3& axis) {
    if (axis == FixedVector3{}) return {};
    return AboutUnitAxis(axis.Normalized(), FineAngle::FromDegrees(degrees).Half());
}

FixedQuaternion FixedQuaternion::LookRotation(const FixedVector3& forward, const FixedVector3& up) {
    const FixedVector3 direction = forward.Normalized();
    // The length of the direction's horizontal part; zero when looking straight up or down, which
    // makes the pitch a right angle.
    const Fixed64 level = RoundedDot(direction, direction.Horizontal().Normalized());
    // Y is negated because a positive pitch looks down. A zero forward leaves all angles zero.
    FixedVector3 degrees{Atan2Degrees(-direction.Y, level), Atan2Degrees(forward.X, forward.Z), 0};
    // With the default up, the rotation without roll is already the answer.
    if (up != FixedVector3::Up() && direction != FixedVector3{}) {
        // Seen from the unrolled frame, the wanted up differs from +Y by the roll, which turns +Y
        // toward -X.
        const FixedVector3 localUp = Euler(degrees).Inverse() * up.Normalized();
        degrees.Z = Atan2Degrees(-localUp.X, localUp.Y);
    }
    return Euler(degrees);
}

FixedQuaternion FixedQuaternion::FromToRotation(const FixedVector3& from, const FixedVector3& to) {
    const FixedVector3 axis = RoundedCross(from.Normalized(), to.Normalized());
    // Parallel directions have no cross product. For equal ones the angle is zero and any axis
    // will do; for opposite ones any perpendicular axis gives the half turn.
    return AngleAxis(Angle(from, to), axis == FixedVector3{} ? AnyPerpendicular(from) : axis);
}

FixedVector3 FixedQuaternion::ToEuler() const {
    // The sums below use squares of all four components rather than 1 minus something. A length
    // slightly off one then scales both coordinates of an angle alike and leaves the angle
    // unchanged.
    const ProductSum xx = Product(X, X), yy = Product(Y, Y), zz = Product(Z, Z), ww = Product(W, W);
    const auto degreesOf = [](ProductSum x, ProductSum y) { return FineAngle::OfPoint(x.Raw(), y.Raw()).ToDegrees(); };

    // Yaw and pitch are the direction of the forward axis.
    const ProductSum forwardX = (Product(X, Z) + Product(Y, W)).Twice();
    const ProductSum forwardDown = (Product(X, W) - Product(Y, Z)).Twice();
    const ProductSum forwardZ = ww - xx - yy + zz;
    const FixedVector3 level{forwardX.Rounded(), 0, forwardZ.Rounded()};
    // The horizontal length of the forward axis, again as a dot product with its own direction to
    // keep the fraction bits.
    const ProductSum levelLength = ExactDot(level, level.Normalized());
    const Fixed64 pitch = degreesOf(levelLength, forwardDown);

    // Looking straight up or down, yaw and roll turn about the same axis, and the yaw takes all of it.
    if (levelLength.Rounded() < 0.002_fx) {
        // The forward axis has no usable heading here, so the yaw is read from the right axis.
        return {pitch, degreesOf(ww + xx - yy - zz, (Product(Y, W) - Product(X, Z)).Twice()), 0};
    }
    // The roll comes from the heights of the right and up axes. Both shrink with the cosine of the
    // pitch, which cancels in the angle.
    return {pitch, degreesOf(forwardZ, forwardX),
            degreesOf(ww - xx + yy - zz, (Product(X, Y) + Product(Z, W)).Twice())};
}

FixedQuaternion FixedQuaternion::Normalized() const {
    if (*this == FixedQuaternion{0, 0, 0, 0}) return {};
    const auto [x, y, z, w] = ToUnitLength<4>({X.Raw, Y.Raw, Z.Raw, W.Raw});
    return {x, y, z, w};
}

FixedQuaternion operator*(const FixedQuaternion& a, const FixedQuaternion& b) {
    return {(Product(a.W, b.X) + Product(a.X, b.W) + Product(a.Y, b.Z) - Product(a.Z, b.Y)).Rounded(),
            (Product(a.W, b.Y) + Product(a.Y, b.W) + Product(a.Z, b.X) - Product(a.X, b.Z)).Rounded(),
            (Product(a.W, b.Z) + Product(a.Z, b.W) + Product(a.X, b.Y) - Product(a.Y, b.X)).Rounded(),
            (Product(a.W, b.W) - Product(a.X, b.X) - Product(a.Y, b.Y) - Product(a.Z, b.Z)).Rounded()};
}

FixedVector3 operator*(const FixedQuaternion& rotation, const FixedVector3& v) {
    // Builds the matrix on each call. To turn many vectors by one rotation, build a FixedMatrix3
    // once.
    return FixedMatrix3::FromRotation(rotation) * v;
}

Fixed64 Angle(const FixedQuaternion& a, const FixedQuaternion& b) {
    return Turn(a, b).Degrees();
}

FixedQuaternion SlerpUnclamped(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 t) {
    const Turn turn(from, to);
    // The remainder drops whole turns, which a t far outside [0, 1] can add.
    const FineAngle halfAngle{(Fixed64::FromRaw(turn.HalfAngle.Units) * t).Raw % FineAngle::kTurn};
    return (from * AboutUnitAxis(turn.Axis, halfAngle)).Normalized();
}

FixedQuaternion Slerp(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

FixedQuaternion RotateTowards(const FixedQuaternion& from, const FixedQuaternion& to, Fixed64 maxDegrees) {
    const Turn turn(from, to);
    // Returning the target itself ends the motion exactly, with no overshoot or rounding.
    if (turn.Degrees() <= maxDegrees) return to;
    return (from * AboutUnitAxis(turn.Axis, FineAngle::FromDegrees(maxDegrees).Half())).Normalized();
}

}  // namespace zovu::lockstep
