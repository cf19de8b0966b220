/*
 * Computes tyre forces for wheels that either hold or slip. Update measures slip, spins the wheel
 * and, if it is grounded with a loaded spring, adds a forward and a sideways force near the
 * contact point. Both start from the force that would end the slip in one tick. Grip caps the
 * forward one, and the sideways one once its slip is past Adherent.
 */
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {

Fixed64 SmoothModel::EvaluateSlip(Fixed64 absoluteSlip) const {
    // The curve is used only between Adherent.X and Limit.X, with a constant value on either side.
    // Callers pass the slip without its sign.
    if (absoluteSlip >= Limit.X) return Limit.Y;
    return absoluteSlip > Adherent.X ? FrictionCurve.Evaluate(absoluteSlip) : Adherent.Y;
}

void SmoothModel::Update(const SimFrame& frame, VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const {
    // Measured before SpinWheel, unlike in ArcadeModel, so the slip belongs to the spin that the
    // wheel came into the tick with.
    MeasureSlip(vehicle, axle, wheel);
    SpinWheel(axle, wheel, vehicle.Config->UpdateRate);
    if (wheel.Suspension.Force <= 0 || !wheel.Grounded) return;

    if (wheel.ForwardSlip != 0) UpdateForwardForce(axle, wheel, vehicle.Config->UpdateRate);
    UpdateSidewaysForce(vehicle, wheel, PhysicsSettings::Of(frame).Gravity);
    const FixedVector3 force =
        wheel.Right * wheel.SidewaysForce * SidewaysMultiplier + wheel.Forward * wheel.ForwardForce * ForwardMultiplier;
    vehicle.AddForceAt(force, wheel.ContactPointGlobal + vehicle.Up * ForceAnchorOffset);
}

void SmoothModel::UpdateForwardForce(const AxleData& axle, WheelData& wheel, int updateRate) const {
    const Fixed64 mass = axle.WheelConfig->Mass;
    wheel.ForwardGrip = ComputeGripAbs(wheel.Suspension.Force, wheel.ForwardSlip);
    // Half the mass, because the rim of a solid disc resists like half its weight. A slip of 0.5,
    // a mass of 20 and 60 updates give 300; with a grip of 200 the wheel slips and the force is
    // 200.
    Fixed64 force = wheel.ForwardSlip * mass * updateRate / 2;
    wheel.IsForwardSlipping = Abs(force) > wheel.ForwardGrip;
    if (wheel.IsForwardSlipping) force = Sign(wheel.ForwardSlip) * wheel.ForwardGrip;

    // A wheel that rolls freely takes the speed of the ground without holding the kart back.
    if (wheel.Torque != 0 || axle.BrakeTorque != 0) wheel.ForwardForce = force;
    wheel.State->AngularVelocity -= force * 2 / (mass * updateRate);
}

void SmoothModel::UpdateSidewaysForce(const VehicleData& vehicle, WheelData& wheel, const FixedVector3& gravity) const {
    const Fixed64 slip = wheel.SidewaysSlip;
    // A spring force of 500 under a gravity of 10 along the kart's up axis is a mass of 50.
    const Fixed64 load = wheel.Suspension.Force / -Dot(gravity, vehicle.Up);  // as a mass
    const Fixed64 leak = Max(ForwardSlipLeakFactor * Abs(wheel.ForwardSlip), 0);
    // Forward slip uses up sideways grip: a factor of 0.5 and a slip of 2 give a leak of 1, which
    // halves it.
    wheel.SidewaysGrip = ComputeGripAbs(wheel.Suspension.Force, slip) / (1 + leak);

    // Negative because it works against the slip: 50 * 0.2 * 60 gives -600.
    const Fixed64 stoppingForce = -(load * slip) * vehicle.Config->UpdateRate;
    if (Abs(slip) > Adherent.X) {
        wheel.IsSideSlipping = Abs(stoppingForce) > wheel.SidewaysGrip;
        wheel.SidewaysForce = wheel.IsSideSlipping ? -(Sign(slip) * wheel.SidewaysGrip) : stoppingForce;
    } else {
        // A tyre that sticks also holds the kart against a slope to its side.
        wheel.SidewaysForce = stoppingForce + Dot(gravity, -vehicle.Right) * (Sign(slip) * load);
    }
}

}  // namespace zovu::simulation
