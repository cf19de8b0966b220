/*
 * Checks rotations by what they do to directions or by the angle between them, since different
 * angles can describe one rotation. Angles are in degrees, and a positive yaw turns forward to the
 * right.
 */
#include "platform/lockstep/math/FixedQuaternion.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"

namespace zovu::lockstep {
namespace {

using Quaternion = FixedQuaternion;
using Vector = FixedVector3;

TEST(FixedQuaternionTest, EulerAnglesRollThenPitchThenYaw) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector::Forward(), IsNear(Vector::Right()));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector::Forward(), IsNear(Vector::Down()));
    // The rightmost factor acts first: roll about forward, then pitch, then yaw.
    const Quaternion composed = Quaternion::AngleAxis(50, Vector::Up()) * Quaternion::AngleAxis(20, Vector::Right()) *
                                Quaternion::AngleAxis(-70, Vector::Forward());
    EXPECT_LT(Angle(composed, Quaternion::Euler(20, 50, -70)), 0.01_fx);
}

TEST(FixedQuaternionTest, EulerRoundTripHoldsThroughAFullTurnOfYaw) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so ToEuler has no single
    // answer there.
    for (const Vector tilt : {Vector{}, Vector{25, 0, -140}, Vector{90, 0, 0}}) {
        Quaternion rotation = Quaternion::Euler(tilt);
        for (int yaw = 3; yaw <= 360; yaw += 3) {
            // Feeds the result back through ToEuler 120 times, so errors may add up, but must stay
            // below a tenth of a degree.
            rotation = Quaternion::Euler(rotation.ToEuler() + Vector{0, 3, 0});
            ASSERT_LT(Angle(rotation, Quaternion::Euler(tilt + Vector{0, yaw, 0})), 0.1_fx) << yaw;
        }
    }
}

TEST(FixedQuaternionTest, LooksAndTurnsAlongDirections) {
    // Back leaves the axis of the turn from forward open, and the last vector is so short that its
    // squared length rounds to 0.
    for (const Vector direction : {Vector{1, 2, -3}, Vector::Back(), Vector::Up(), Vector{Fixed64::FromRaw(1), 0, 0}}) {
        EXPECT_THAT(Quaternion::LookRotation(direction) * Vector::Forward(), IsNear(direction.Normalized()));
        EXPECT_THAT(Quaternion::FromToRotation(Vector::Forward(), direction) * Vector::Forward(),
                    IsNear(direction.Normalized()));
    }
    EXPECT_THAT(Quaternion::LookRotation(Vector::Back(), Vector::Right()) * Vector::Up(), IsNear(Vector::Right()));
    // A zero direction gives no turn.
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
    EXPECT_THAT(SignedAngle(Vector::Forward(), Vector{-5, 0, 5}, Vector::Up()), IsNear(-45));
}

// The way across 180 is 40 degrees: a quarter gives 170, and twice the way gives 240, which reads
// as -120.
TEST(FixedQuaternionTest, InterpolatesTheShorterWayRound) {
    const Quaternion from = Quaternion::Euler(0, 160, 0);
    const Quaternion to = Quaternion::Euler(0, -160, 0);
    EXPECT_THAT(Slerp(from, to, 0.25_fx).ToEuler().Y, IsNear(170, 0.01_fx));
    EXPECT_THAT(SlerpUnclamped(from, to, 2).ToEuler().Y, IsNear(-120, 0.01_fx));
    EXPECT_THAT(RotateTowards(from, to, 5).ToEuler().Y, IsNear(165, 0.01_fx));
}

}  // namespace
}  // namespace zovu::lockstep
