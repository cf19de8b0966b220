#pragma once

#include <vector>

#include "platform/lockstep/math/FixedCurve.h"
#include "simulation/schema/Lockstep.h"

// The parts of a kart. Their operations are the vehicle model, which lies in simulation/match/karts.

namespace zovu::simulation {

struct AxleData;
struct InputHolder;
struct VehicleData;
struct WheelData;
struct WheelState;

enum class VehicleAxis : int32_t { Front = 1, Rear, All };
ZOVU_ENUM(VehicleAxis, Front, Rear, All)

enum class InertiaMode : int32_t { Default, Parametric, Explicit };
ZOVU_ENUM(InertiaMode, Default, Parametric, Explicit)

struct InertiaSettings {
    InertiaMode Mode = InertiaMode::Default;  ///< by default the collider gives the inertia
    FixedVector3 Extents;                     ///< half the size of the `Parametric` box
    FixedVector3 InertiaTensor;               ///< the `Explicit` one
};
ZOVU_FIELDS(InertiaSettings, Mode, Extents, InertiaTensor)

struct VehicleConfig : ConfigAsset {
    int32_t UpdateRate = 30;  ///< turns a change per tick into a rate, so it should be the tick rate
    Fixed64 FrontalArea = 2;
    Fixed64 DragCoefficient = Fixed64::FromRaw(21845);
    Fixed64 DownforceCoefficient = 0.25_fx;
    FixedVector2 DownforceReference;  ///< where it acts: X ahead of the kart's origin, Y above it
    Fixed64 BrakeTorque = 100;
    Fixed64 DragTorque = 5;                         ///< brakes the wheels while there is no throttle
    Fixed64 HandbrakeTorque = 1000;                 ///< reserved
    VehicleAxis HandbrakeAxle = VehicleAxis::Rear;  ///< reserved
    InertiaSettings InertiaConfig;
    Fixed64 DriftSlipThreshold = 0.5_fx;  ///< the share of the speed that goes sideways before drift grip sets in
    Fixed64 DriftGripFactor = 2;
    Fixed64 DriftBrakeTorque = 10;  ///< reserved
    bool UseGravityScale = false;
    Fixed64 GravityScaleOnAir = 1;  ///< while rising
    Fixed64 GravityScaleGrounded = 1;
    Fixed64 GravityScaleOnFall = 2;
    bool UseAirControl = false;
    Fixed64 PitchRollCorrectionSpeed = 2;
    Fixed64 AutoRotateClampDot = 0.25_fx;    ///< the cosine of the tilt beyond which a kart does not level itself
    Fixed64 AirControlSpeed = 90;            ///< degrees a second
    Fixed64 MinTimeFlippedToAllowFlip = 1;   ///< reserved
    Fixed64 MinTimeFallingToAllowReset = 3;  ///< reserved
    Fixed64 JumpImpulsePower = 5000;
    Fixed64 TurboScale = 100;  ///< multiplies the engine's torque while the driver sprints
    Fixed64 AutoFlipTime = 3;  ///< seconds upside down before the kart is set upright

    /// One tick of the whole kart. One that may not move still rolls, springs and steers.
    void Update(const SimFrame& frame, VehicleData& vehicle, bool canMove) const;
    void AccelerateVehicle(const SimFrame& frame, VehicleData& vehicle, Fixed64 intensity, Fixed64 turboScale) const;
    void Brake(VehicleData& vehicle, Fixed64 torque) const;
    void ApplyGravityScale(VehicleData& vehicle) const;
    void ApplyPitchRollCorrection(const SimFrame& frame, VehicleData& vehicle) const;
    void ApplyAirControl(const SimFrame& frame, VehicleData& vehicle, const InputHolder& input) const;

    void Validate(const AssetDatabase& assets) const override;

private:
    void WorkPedals(const SimFrame& frame, VehicleData& vehicle, const InputHolder& input) const;
    void ApplyAerodynamics(VehicleData& vehicle) const;
};
ZOVU_FIELDS(VehicleConfig, UpdateRate, FrontalArea, DragCoefficient, DownforceCoefficient, DownforceReference,
            BrakeTorque, DragTorque, HandbrakeTorque, HandbrakeAxle, InertiaConfig, DriftSlipThreshold, DriftGripFactor,
            DriftBrakeTorque, UseGravityScale, GravityScaleOnAir, GravityScaleGrounded, GravityScaleOnFall,
            UseAirControl, PitchRollCorrectionSpeed, AutoRotateClampDot, AirControlSpeed, MinTimeFlippedToAllowFlip,
            MinTimeFallingToAllowReset, JumpImpulsePower, TurboScale, AutoFlipTime)

/// Degrees, and degrees a second.
struct SteeringSettings {
    Fixed64 MaxSteerAngle = 30;
    Fixed64 RestSteeringRate = 90;  ///< back to the centre
    Fixed64 ActiveSteeringRate = 45;
    bool InvertSteering = false;
    bool UseAckermannSteering = false;  ///< the inner wheel turns further than the outer one
    Fixed64 AckermannReferenceOffset;   ///< the wheelbase
    Fixed64 DriveAssistSpeed = 50;      ///< above this speed the wheels turn more slowly
    Fixed64 DriveAssistMinFactor = 0.25_fx;
};
ZOVU_FIELDS(SteeringSettings, MaxSteerAngle, RestSteeringRate, ActiveSteeringRate, InvertSteering, UseAckermannSteering,
            AckermannReferenceOffset, DriveAssistSpeed, DriveAssistMinFactor)

struct AxleConfig : ConfigAsset {
    FixedVector3 Offset;                      ///< of its centre, in the kart's space
    Fixed64 Width = Fixed64::FromRaw(72089);  ///< from pivot to pivot
    Fixed64 AntiRoll;                         ///< 0 to 1
    bool IsTractionAxle = true;
    bool IsSteeringAxle = false;
    bool ApplyDriftESP = false;  ///< arcade tyres grip harder in a slide
    SteeringSettings SteeringConfig;
    Fixed64 ForceAnchorOffset;  ///< how far above the pivot arcade tyres push the body

    FixedVector3 PivotLocalOffsetWheelL() const { return Offset - FixedVector3{Width / 2, 0, 0}; }
    FixedVector3 PivotLocalOffsetWheelR() const { return Offset + FixedVector3{Width / 2, 0, 0}; }

    /// Steers, finds the ground and lets the springs push. The axle of a sleeping kart only steers.
    void Update(const SimFrame& frame, VehicleData& vehicle, AxleData& axle) const;
    void UpdateSteering(const VehicleData& vehicle, AxleData& axle, Fixed64 deltaTime) const;
    /// Runs once all axles are updated, since a tyre's load is a share of the kart's whole compression.
    void UpdateTires(const SimFrame& frame, VehicleData& vehicle, AxleData& axle) const;
};
ZOVU_FIELDS(AxleConfig, Offset, Width, AntiRoll, IsTractionAxle, IsSteeringAxle, ApplyDriftESP, SteeringConfig,
            ForceAnchorOffset)

struct SuspensionConfig : ConfigAsset {
    Fixed64 SpringRate = 10000;
    Fixed64 DamperRate = 500;
    Fixed64 MaxTravel = 0.25_fx;
    Fixed64 Anchor = 0.5_fx;      ///< the share of the travel that lies above the axle, 0 to 1
    Fixed64 MaxStableSlope = 60;  ///< degrees of tilt up to which the spring pushes straight up, so a kart can park

    /// How far above the axle the spring is mounted.
    Fixed64 MountHeight() const;
    void Init(WheelState& wheel) const;
    /// Finds the ground below the wheel's pivot.
    void UpdateCompression(const SimFrame& frame, const VehicleData& vehicle, WheelData& wheel, Fixed64 radius) const;
    void UpdateForce(WheelData& wheel, int updateRate, Fixed64 antiRollRatio) const;
};
ZOVU_FIELDS(SuspensionConfig, SpringRate, DamperRate, MaxTravel, Anchor, MaxStableSlope)

struct WheelConfig : ConfigAsset {
    Fixed64 Radius = Fixed64::FromRaw(21845);
    Fixed64 Width = 0.25_fx;
    Fixed64 Mass = 8;

    Fixed64 Inertia() const { return Radius * (Mass * Radius) / 2; }
};
ZOVU_FIELDS(WheelConfig, Radius, Width, Mass)

struct EngineConfig : ConfigAsset {
    FixedCurve Torque;  ///< the share of `MaxTorque` at a share of `MaxRPM`
    Fixed64 MaxTorque = 50;
    int32_t MaxRPM = 7500;
    int32_t MinRPM = 1000;

    int32_t EngineRPM(Fixed64 wheelVelocity, Fixed64 totalRatio) const;
    /// Nothing above the rev limit.
    Fixed64 EvaluateTorque(int32_t rpm, Fixed64 turboScale) const;
};
ZOVU_FIELDS(EngineConfig, Torque, MaxTorque, MaxRPM, MinRPM)

struct GearBoxConfig : ConfigAsset {
    std::vector<Fixed64> ForwardRatios;
    Fixed64 ReverseRatio;  ///< positive, like the others
    Fixed64 Cooldown;      ///< seconds without torque after a shift

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(GearBoxConfig, ForwardRatios, ReverseRatio, Cooldown)

struct AccelerationConfig : ConfigAsset {
    FixedCurve Acceleration;  ///< reserved
};
ZOVU_FIELDS(AccelerationConfig, Acceleration)

}  // namespace zovu::simulation
