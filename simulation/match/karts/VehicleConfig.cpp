// The steps that concern the whole kart.

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {
namespace {

// A pedal brakes while the kart rolls the other way faster than this.
constexpr Fixed64 kMaxRollBackSpeed = Fixed64::FromRaw(13107);
constexpr Fixed64 kMaxRollOnSpeed = Fixed64::FromRaw(6553);

}  // namespace

// The pedals come first because they set the torques on the axles. The springs of all axles then
// run before any tyre, so TotalCompression is complete when the tyre pass starts.
void VehicleConfig::Update(const SimFrame& frame, VehicleData& vehicle, bool canMove) const {
    // A kart that may not move is still simulated in full, but with a default input in place of
    // the player's.
    const InputHolder input = canMove ? *vehicle.Filter.Input : InputHolder{};
    WorkPedals(frame, vehicle, input);

    // The wheels' rays are short and close together, so one search of the scene serves them all.
    std::optional<RayBatch> ground;
    // A sleeping kart skips the scene search, so its axles are updated with Ground still null.
    if (!vehicle.Filter.Body->IsSleeping) {
        ground.emplace(frame, GroundBounds(vehicle), -vehicle.Up, QueryFilter{.Ignored = vehicle.Filter.Entity});
        vehicle.Ground = &*ground;
    }
    for (AxleData& axle : vehicle.UsedAxles()) {
        axle.AxleConfig->Update(frame, vehicle, axle);
        vehicle.TotalCompression += axle.WheelL.Suspension.Compression + axle.WheelR.Suspension.Compression;
    }
    // Ground points into a local of this function, so it is cleared on every path before that
    // local goes away.
    vehicle.Ground = nullptr;
    for (AxleData& axle : vehicle.UsedAxles()) axle.AxleConfig->UpdateTires(frame, vehicle, axle);
    if (vehicle.Filter.Body->IsSleeping) return;

    ApplyAerodynamics(vehicle);
    if (UseGravityScale) ApplyGravityScale(vehicle);
    if (vehicle.IsAnyWheelGrounded()) {
        if (input.Jump) vehicle.Filter.Body->AddLinearImpulse(vehicle.Up * JumpImpulsePower);
    } else if (UseAirControl) {
        // These two turn the transform directly, so they stay behind every force: AddForceAt
        // relies on the centre of mass taken before the turn.
        ApplyPitchRollCorrection(frame, vehicle);
        ApplyAirControl(frame, vehicle, input);
    }
}

void VehicleConfig::WorkPedals(const SimFrame& frame, VehicleData& vehicle, const InputHolder& input) const {
    const Fixed64 speed = Dot(vehicle.Forward, vehicle.Filter.Body->Velocity);
    const Fixed64 throttle = input.Forward();
    DriveTrain& driveTrain = vehicle.Filter.State->DriveTrain;
    // Reverse is set before the drive train updates. It engages at exactly the speeds where
    // negative throttle no longer brakes, as both tests use the same limit.
    if (driveTrain.Case == DriveTrainCase::Advanced)
        driveTrain.Advanced.Reverse = throttle < 0 && speed <= kMaxRollOnSpeed;
    driveTrain.Update(frame, vehicle);

    // With no throttle the kart coasts against the drag torque. Otherwise a pedal pressed against
    // the rolling direction brakes first, and drives once the kart is slow enough.
    if (throttle == 0) {
        Brake(vehicle, DragTorque);
    } else if (throttle > 0 ? speed < -kMaxRollBackSpeed : speed > kMaxRollOnSpeed) {
        Brake(vehicle, BrakeTorque);
    } else if (throttle > 0) {
        const bool hasTurbo = vehicle.Filter.Sprint->State == MovementState::Sprinting;
        AccelerateVehicle(frame, vehicle, throttle, hasTurbo ? TurboScale : 1);
    } else {
        // Reverse is all or nothing: a throttle of -0.3 drives at the full -1, and sprinting adds
        // no turbo.
        AccelerateVehicle(frame, vehicle, -1, 1);
    }
}

// The torque is split evenly over the driven wheels, and an axle's Torque counts for each of its
// wheels: 400 over two traction axles puts 100 on each. At least one used axle must be a traction
// axle, since the wheel count is a divisor here and in DrivenWheelVelocity.
void VehicleConfig::AccelerateVehicle(const SimFrame& frame, VehicleData& vehicle, Fixed64 intensity,
                                      Fixed64 turboScale) const {
    const Fixed64 torque =
        vehicle.Filter.State->DriveTrain.EvaluateTorque(frame, vehicle.DrivenWheelVelocity(), turboScale);
    const Fixed64 share = intensity * torque / vehicle.DrivenWheelCount();
    for (AxleData& axle : vehicle.UsedAxles()) {
        if (axle.AxleConfig->IsTractionAxle) axle.Torque = share;
    }
}

void VehicleConfig::Brake(VehicleData& vehicle, Fixed64 torque) const {
    // Brakes act on every used axle, driven or not, and add to what is already there.
    for (AxleData& axle : vehicle.UsedAxles()) axle.BrakeTorque += torque;
}

void VehicleConfig::ApplyAerodynamics(VehicleData& vehicle) const {
    DynamicBody& body = *vehicle.Filter.Body;
    // Drag and downforce both grow with the square of the speed, so going from 10 to 20 makes them
    // four times as strong.
    const Fixed64 speedSquared = body.Velocity.LengthSquared();
    vehicle.Downforce = DownforceCoefficient * speedSquared;
    vehicle.DragForce = DragCoefficient * (speedSquared * FrontalArea);

    body.AddForce(-body.Velocity.Normalized() * vehicle.DragForce);
    // The reference's Y lifts the point along the kart's up axis and its X shifts it along the
    // forward axis, not the right one. Away from the centre of mass, the downforce also pitches
    // the kart.
    const FixedVector3 wing = vehicle.Up * DownforceReference.Y + vehicle.Forward * DownforceReference.X;
    vehicle.AddForceAt(-vehicle.Up * vehicle.Downforce, vehicle.Filter.Transform->Position + wing);
}

void VehicleConfig::ApplyGravityScale(VehicleData& vehicle) const {
    DynamicBody& body = *vehicle.Filter.Body;
    // The top of a jump, where the vertical speed is exactly zero, already counts as falling.
    const Fixed64 inTheAir = body.Velocity.Y <= 0 ? GravityScaleOnFall : GravityScaleOnAir;
    body.GravityScale = vehicle.IsAnyWheelGrounded() ? GravityScaleGrounded : inTheAir;
}

void VehicleConfig::ApplyPitchRollCorrection(const SimFrame& frame, VehicleData& vehicle) const {
    // The correction fades in as the kart nears level: with a clamp of 0.5, an Up.Y of 0.75 gives
    // half strength. At or below the clamp the kart is left to tumble.
    const Fixed64 uprightness = InverseLerp(AutoRotateClampDot, 1, vehicle.Up.Y);
    if (uprightness <= 0) return;

    // The target keeps the heading and drops only pitch and roll.
    const auto level = FixedQuaternion::LookRotation(vehicle.Forward.Horizontal().Normalized());
    const Fixed64 amount = Clamp01(uprightness * (frame.DeltaTime() * PitchRollCorrectionSpeed));
    FixedQuaternion& rotation = vehicle.Filter.Transform->Rotation;
    rotation = SlerpUnclamped(rotation, level, amount).Normalized();
}

void VehicleConfig::ApplyAirControl(const SimFrame& frame, VehicleData& vehicle, const InputHolder& input) const {
    // Equal left and right input cancel out. The turn is multiplied on the right, so it goes round
    // the kart's own up axis, not the world's.
    const Fixed64 angle = (input.Right() - input.Left()) * (AirControlSpeed * frame.DeltaTime());
    FixedQuaternion& rotation = vehicle.Filter.Transform->Rotation;
    rotation = (rotation * FixedQuaternion::AngleAxis(angle, FixedVector3::Up())).Normalized();
}

void VehicleConfig::Validate(const AssetDatabase& /*assets*/) const {
    // MeasureSlip multiplies by this rate: zero would make every contact point seem to stand
    // still, and a negative one would reverse its motion.
    if (UpdateRate <= 0) throw ContentError("UpdateRate: expected a positive number");
}

}  // namespace zovu::simulation
