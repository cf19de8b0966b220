/*
 * Drives moving platforms from config curves and publishes how far each one moved and turned in
 * the tick, which is what riders are carried by. The accumulator has to run first, since it
 * advances the curve times and sets the baseline for the first deltas. Movement and rotation then
 * turn the change in curve value into a step, apply it to the transform and store the delta. All
 * three stand still while the platform cannot move.
 */
#include "simulation/match/platforms/PlatformSystems.h"

#include "simulation/match/platforms/ScaledCurve.h"
#include "simulation/schema/movement/MovementConfigs.h"

namespace zovu::simulation {
namespace {

/// Starts a curve over once it has run out, and says whether it did.
bool Loop(const SimFrame& frame, const ScaledCurve& curve, Fixed64& time, Fixed64& lastValue) {
    if (!curve.HasRunOut(time)) return false;
    // Restarts at one tick rather than zero, so this tick still moves the platform, and the X time
    // does not fall back to the 0 that the accumulator reads as never moved. With ticks of 0.02
    // and a length of 4, time goes 4.00, then 0.02.
    time = frame.DeltaTime();
    // Without this the next step would include the drop from the curve's end to its start, and the
    // platform would jump.
    lastValue = curve.At(0);
    return true;
}

}  // namespace

void PlatformTimeAccumulatorSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, Platform& platform,
                                                 EntityTransform& transform) {
    // Only now is a spawned platform in its place, from which its first deltas must be measured.
    const bool hasNeverMoved = platform.XMovementAccumulatedTime == 0;
    // Comes before the CanMove check, so a platform that is blocked from the start keeps a fresh
    // baseline until its first move.
    if (hasNeverMoved) {
        platform.PreviousPosition = transform.Position;
        platform.PreviousRotation = transform.Rotation;
    }

    if (!platform.CanMove()) return;
    platform.XMovementAccumulatedTime += frame.DeltaTime();
    platform.YMovementAccumulatedTime += frame.DeltaTime();
    platform.ZMovementAccumulatedTime += frame.DeltaTime();
    platform.RotationAccumulatedTime += frame.DeltaTime();
}

void PlatformMovementSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, Platform& platform,
                                          EntityTransform& transform) {
    if (!platform.CanMove()) return;
    const PlatformConfig& config = frame.Asset(platform.Config);

    const auto step = [&](PlatformAxis axis, const FixedCurve& shape, Fixed64& time, Fixed64& lastValue,
                          bool& isReversed) -> Fixed64 {
        if (config.MovementAmplitude == 0 || !HasAxis(config.MovementAxis, axis)) return 0;
        const ScaledCurve curve{shape, config.MovementAmplitude};
        if (Loop(frame, curve, time, lastValue)) isReversed = !isReversed;
        const Fixed64 delta = curve.Advance(time, lastValue);
        // Only the step is negated, while lastValue stays on the unsigned curve. A curve from 0 to
        // 1 with amplitude 6 thus moves the platform by 6 in one run and by -6 in the next, back
        // to where it began.
        return isReversed ? -delta : delta;
    };
    FixedVector3& last = platform.LastMovementCurveEvaluation;
    transform.Position += {step(PlatformAxis::X, config.XMovementCurve, platform.XMovementAccumulatedTime, last.X,
                                platform.ReverseXMovement),
                           step(PlatformAxis::Y, config.YMovementCurve, platform.YMovementAccumulatedTime, last.Y,
                                platform.ReverseYMovement),
                           step(PlatformAxis::Z, config.ZMovementCurve, platform.ZMovementAccumulatedTime, last.Z,
                                platform.ReverseZMovement)};

    // Measured from the transform rather than summed from the steps, so it also contains a shift
    // made elsewhere since the last update.
    platform.PositionDelta = transform.Position - platform.PreviousPosition;
    platform.PreviousPosition = transform.Position;
}

void PlatformRotationSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, Platform& platform,
                                          EntityTransform& transform) {
    const PlatformConfig& config = frame.Asset(platform.Config);
    if (!platform.CanMove() || config.RotationAmplitude == 0) return;

    const ScaledCurve curve{config.RotationCurve, config.RotationAmplitude};
    // The result is ignored because rotation does not reverse: a curve that ends at 90 degrees
    // adds another 90 on each run.
    Loop(frame, curve, platform.RotationAccumulatedTime, platform.LastRotationCurveEvaluation);
    const Fixed64 yaw = curve.Advance(platform.RotationAccumulatedTime, platform.LastRotationCurveEvaluation);
    if (yaw != 0) transform.Rotation = FixedQuaternion::Euler(transform.Rotation.ToEuler() + FixedVector3{0, yaw, 0});

    // New times inverse old gives the world-space turn from the old pose to the new one, the form
    // in which riders apply it from the left.
    platform.RotationDelta = (transform.Rotation * platform.PreviousRotation.Inverse()).Normalized();
    platform.PreviousRotation = transform.Rotation;
}

}  // namespace zovu::simulation
