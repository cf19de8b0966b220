// What the tyre models share.

#include "platform/lockstep/math/FixedMatrix3.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {

Fixed64 TireConfig::EvaluateSlip(Fixed64 absoluteSlip) const {
    return FrictionCurve.Evaluate(absoluteSlip);
}

// The curve is read at the size of the slip, so sliding left or right by the same amount gives the
// same grip, and the result takes its sign from the contact force alone.
Fixed64 TireConfig::ComputeGripAbs(Fixed64 contactForce, Fixed64 slip) const {
    return contactForce * EvaluateSlip(Abs(slip));
}

// Speed is how far the contact point moved since the last call, times the update rate: 0.1 units
// at a rate of 60 is 6 units a second. Call it once a tick for each wheel, after the contact point
// is set, because it overwrites the stored point.
void TireConfig::MeasureSlip(const VehicleData& vehicle, const AxleData& axle, WheelData& wheel) {
    WheelState& state = *wheel.State;
    wheel.Forward = vehicle.Forward;
    wheel.Right = vehicle.Right;
    if (state.SteerAngle != 0) {
        const auto steering = FixedMatrix3::FromRotation(FixedQuaternion::AngleAxis(state.SteerAngle, vehicle.Up));
        wheel.Forward = steering * vehicle.Forward;
        wheel.Right = steering * vehicle.Right;
    }

    const FixedVector3 previous = std::exchange(state.ContactPointPrevious, wheel.ContactPointGlobal);
    const FixedVector3 velocity = (wheel.ContactPointGlobal - previous) * vehicle.Config->UpdateRate;
    wheel.ForwardSpeed = Dot(velocity, wheel.Forward);
    // Positive when the tread outruns the ground: a spin of 20 on a radius of 0.3 gives 6, and
    // over ground passing at 5 the slip is 1.
    state.ForwardSlip = wheel.ForwardSlip = state.AngularVelocity * axle.WheelConfig->Radius - wheel.ForwardSpeed;
    state.SidewaysSlip = wheel.SidewaysSlip = Dot(velocity, wheel.Right);
}

void TireConfig::SpinWheel(const AxleData& axle, WheelData& wheel, int updateRate) {
    const Fixed64 inertiaPerTick = axle.WheelConfig->Inertia() * updateRate;
    Fixed64& spin = wheel.State->AngularVelocity;
    wheel.Torque = axle.Torque;
    // The drive acts first, then the brake pulls towards zero and stops there, so braking can't
    // turn the wheel backwards. With 100 inertia per tick, torque 200 and brake 500, a spin of 1
    // rises to 3 and ends at 0.
    spin = MoveTowards(spin + axle.Torque / inertiaPerTick, 0, Abs(axle.BrakeTorque / inertiaPerTick));
}

}  // namespace zovu::simulation
