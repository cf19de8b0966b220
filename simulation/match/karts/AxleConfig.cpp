// An axle's steering, its anti-roll bar, and the way its springs carry the body.

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {
namespace {

/// The faster the kart, the slower its steering.
Fixed64 DriveAssist(const SteeringSettings& steering, const DynamicBody& body) {
    const Fixed64 speed = body.Velocity.Length();
    // Up to DriveAssistSpeed the factor is 1. With that at 10 and a minimum of 0.3, speed 20 gives
    // 0.5, and speed 50 gives 0.3 in place of 0.2. Standing still is handled apart to avoid a
    // division by zero.
    return speed <= 0 ? 1 : Max(steering.DriveAssistMinFactor, Clamp01(steering.DriveAssistSpeed / speed));
}

/// The angle at which a wheel this far to the right of the axle's centre circles the same point as the centre does.
Fixed64 AckermannAngle(Fixed64 tangent, Fixed64 wheelbase, Fixed64 offset) {
    // The centre's turning radius is wheelbase / tangent, and the wheel's is that less the offset.
    // Both sides are multiplied by the tangent, so driving straight does not divide by zero. With
    // tangent 0.5 and wheelbase 2, the centre turns 26.6 degrees, a wheel 0.5 to the right 29.7
    // and one 0.5 to the left 24.
    return Atan(tangent * wheelbase / (wheelbase - tangent * offset)) * kRadiansToDegrees;
}

FixedVector3 SpringDirection(const SuspensionConfig& suspension, const FixedVector3& up) {
    // On a gentle slope the springs push straight up, since a push along the tilted axis would
    // have a sideways part that moves the kart downhill.
    return Angle(up, FixedVector3::Up()) < suspension.MaxStableSlope ? FixedVector3{0, up.Y, 0} : up;
}

}  // namespace

void AxleConfig::Update(const SimFrame& frame, VehicleData& vehicle, AxleData& axle) const {
    const SuspensionConfig& suspension = *axle.SuspensionConfig;
    UpdateSteering(vehicle, axle, frame.DeltaTime());
    // Steering is updated before this test, so the wheels still turn on a sleeping body, while its
    // springs stay untouched.
    if (vehicle.Filter.Body->IsSleeping) return;

    for (WheelData* wheel : axle.Wheels()) {
        suspension.UpdateCompression(frame, vehicle, *wheel, axle.WheelConfig->Radius);
        wheel->State->Grounded = wheel->Grounded;
        wheel->State->GroundMaterial = wheel->GroundMaterial;
    }

    // Both compressions have to be known before either force, because the bar works on their
    // difference.
    const Fixed64 lean = axle.WheelR.Suspension.Compression - axle.WheelL.Suspension.Compression;
    // With AntiRoll 0.5, compressions of 0.2 right and 0.1 left and a travel of 0.2, the factor is
    // 0.25: the right spring gets 1.25 of its force and the left 0.75, which works against the
    // lean.
    axle.AntiRollFactor = Clamp01(AntiRoll) * lean / suspension.MaxTravel;
    suspension.UpdateForce(axle.WheelL, vehicle.Config->UpdateRate, 1 - axle.AntiRollFactor);
    suspension.UpdateForce(axle.WheelR, vehicle.Config->UpdateRate, 1 + axle.AntiRollFactor);

    const FixedVector3 direction = SpringDirection(suspension, vehicle.Up);
    for (const WheelData* wheel : axle.Wheels()) {
        vehicle.AddForceAt(direction * wheel->Suspension.Force, vehicle.PivotOf(*wheel));
    }
}

void AxleConfig::UpdateSteering(const VehicleData& vehicle, AxleData& axle, Fixed64 deltaTime) const {
    const SteeringSettings& steering = SteeringConfig;
    if (!IsSteeringAxle || steering.MaxSteerAngle <= 0) return;

    AxleState& state = *axle.State;
    const InputHolder& input = *vehicle.Filter.Input;
    const Fixed64 wish = steering.InvertSteering ? input.Left() - input.Right() : input.Right() - input.Left();
    if (wish == 0 && state.WheelL.SteerAngle == 0 && state.WheelR.SteerAngle == 0) return;

    const Fixed64 time = deltaTime * DriveAssist(steering, *vehicle.Filter.Body);
    // Only the sign of the wish sets the speed of turning; its size sets the angle to aim for.
    const Fixed64 step = wish == 0 ? 0 : Sign(wish) * steering.ActiveSteeringRate * time;
    Fixed64 angle = state.SteerAngle;
    const bool turnsFurther = angle * step > 0;
    // Steering back, or letting go, first returns towards the centre at the resting rate, and the
    // active step then comes on top. With steps of 2 and 1, an opposite wish takes 10 degrees to 8
    // and then 7, while no wish stops at 8.
    if (!turnsFurther) angle = MoveTowards(angle, 0, time * steering.RestSteeringRate);
    angle = MoveTowards(angle, wish * steering.MaxSteerAngle, Abs(step));
    state.SteerAngle = Clamp(angle, -steering.MaxSteerAngle, steering.MaxSteerAngle);

    if (steering.UseAckermannSteering && Width != 0) {
        const Fixed64 tangent = Tan(state.SteerAngle * kDegreesToRadians);
        // AckermannReferenceOffset takes the place of the wheelbase. The wheel on the inside of
        // the bend gets the larger angle.
        state.WheelL.SteerAngle = AckermannAngle(tangent, steering.AckermannReferenceOffset, -Width / 2);
        state.WheelR.SteerAngle = AckermannAngle(tangent, steering.AckermannReferenceOffset, Width / 2);
    } else {
        state.WheelL.SteerAngle = state.WheelR.SteerAngle = state.SteerAngle;
    }
}

// The tyre models read the compression and spring force that Update works out, so Update has to
// run first in a tick.
void AxleConfig::UpdateTires(const SimFrame& frame, VehicleData& vehicle, AxleData& axle) const {
    for (WheelData* wheel : axle.Wheels()) axle.TireConfig->Update(frame, vehicle, axle, *wheel);
}

}  // namespace zovu::simulation
