/*
 * Turns each wheel's slip into a tyre force on the kart. Update spins the wheel, takes the brake
 * off its torque, applies drag and measures the slip; only a grounded wheel goes on to push the
 * body. Grip comes from a friction curve and is limited by the force that would end the slip
 * within one tick.
 */
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kMinTotalCompression = Fixed64::FromRaw(655);
constexpr Fixed64 kMinDriftSpeed = Fixed64::FromRaw(6553);

/// The mass that the wheel carries.
Fixed64 LoadOn(const WheelData& wheel, const VehicleData& vehicle) {
    // With hardly any compression in total, the division below would give wild shares or fail on
    // zero.
    if (vehicle.TotalCompression < kMinTotalCompression) return 0;
    // The mass is shared by compression: 0.1 out of a total of 0.4 carries a quarter, so 50 of
    // 200.
    return Max(vehicle.Filter.Body->Mass, 0) * (wheel.Suspension.Compression / vehicle.TotalCompression);
}

/// Above 1 in a slide, which it ends sooner.
Fixed64 DriftGripScale(const WheelData& wheel, const VehicleData& vehicle) {
    const Fixed64 speed = vehicle.Filter.Body->Velocity.Length();
    // Near standstill the ratio of slip to speed means nothing and could divide by zero.
    if (speed < kMinDriftSpeed) return 1;
    const VehicleConfig& config = *vehicle.Config;
    // With a factor of 2 and a threshold of 0.2, a sideways slip of 5 at speed 10 gives 1 + 2 *
    // (0.5 - 0.2) = 1.6. Up to the threshold it stays 1.
    return 1 + Max(config.DriftGripFactor * (Abs(wheel.SidewaysSlip / speed) - config.DriftSlipThreshold), 0);
}

}  // namespace

Fixed64 ArcadeModel::Evaluate(Fixed64 slip, bool isDrifting) const {
    const Fixed64 force = FrictionCurve.Evaluate(slip / AsymptoteSlip) * ExtremumForce;
    return isDrifting ? force * ExtremumForceDriftFactor : force;
}

void ArcadeModel::Update(const SimFrame& /*frame*/, VehicleData& vehicle, const AxleData& axle,
                         WheelData& wheel) const {
    const int updateRate = vehicle.Config->UpdateRate;
    Fixed64& spin = wheel.State->AngularVelocity;
    SpinWheel(axle, wheel, updateRate);
    wheel.Torque = Max(wheel.Torque - Max(axle.BrakeTorque, 0), 0);
    // Drag is a rate per second: 0.6 at 60 updates leaves 0.99 of the spin each tick.
    spin *= 1 - MechanicalDrag / updateRate;

    MeasureSlip(vehicle, axle, wheel);
    if (!wheel.Grounded) return;

    UpdateWheelForces(vehicle, axle, wheel);
    // Slip divided by the radius is an angular speed, so this takes the whole slip off the spin at
    // once.
    if (AlwaysUseCounterTorque || axle.Torque == 0) spin -= wheel.ForwardSlip / axle.WheelConfig->Radius;
}

void ArcadeModel::UpdateWheelForces(VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const {
    const Fixed64 load = LoadOn(wheel, vehicle);
    const auto grip = [&](Fixed64 slip) { return Evaluate(Abs(slip)) * wheel.Suspension.Compression; };
    // More than this would not just end the slip within the tick, but turn it round.
    const auto stoppingForce = [&](Fixed64 slip) { return load * Abs(slip) * vehicle.Config->UpdateRate; };

    FixedVector3 force;
    if (const Fixed64 slip = wheel.ForwardSlip; slip != 0) {
        wheel.ForwardForce = grip(slip);
        // Torque along the slip raises the limit and torque against it lowers it. A load of 50, a
        // slip of 0.1 and 60 updates give 300; a torque of 40 on a radius of 0.5 adds 80, making
        // 380, or leaves 220 for a slip of -0.1.
        const Fixed64 limit = Sign(slip) * wheel.Torque / axle.WheelConfig->Radius + stoppingForce(slip);
        force += wheel.Forward * Clamp(wheel.ForwardForce, 0, limit) * Sign(slip);
    }
    if (const Fixed64 slip = wheel.SidewaysSlip; slip != 0) {
        const Fixed64 scale = axle.AxleConfig->ApplyDriftESP ? DriftGripScale(wheel, vehicle) : 1;
        wheel.SidewaysForce = Clamp(grip(slip) * scale, 0, stoppingForce(slip)) * Sign(slip);
        force += wheel.Right * -wheel.SidewaysForce;
    }
    // The offset along the kart's up axis changes the lever arm, and so how far the force tips the
    // body.
    vehicle.AddForceAt(force, vehicle.PivotOf(wheel) + vehicle.Up * axle.AxleConfig->ForceAnchorOffset);
}

}  // namespace zovu::simulation
