#pragma once

#include <array>

#include "simulation/schema/Lockstep.h"
#include "simulation/schema/karts/DriveTrain.h"

namespace zovu::simulation {

struct AxleConfig;
struct SuspensionConfig;
struct TireConfig;
struct VehicleConfig;
struct WheelConfig;

struct SuspensionState {
    Fixed64 CompressionPrevious;  ///< for the damper
};
ZOVU_FIELDS(SuspensionState, CompressionPrevious)

struct WheelState {
    bool Grounded = false;
    ConfigRef<SurfaceMaterial> GroundMaterial;  ///< none in the air
    Fixed64 AngularVelocity;
    Fixed64 ForwardSlip;
    Fixed64 SidewaysSlip;
    Fixed64 SteerAngle;  ///< degrees; differs from the axle's with Ackermann steering
    SuspensionState Suspension;
    FixedVector3 ContactPointPrevious;  ///< for the contact's velocity
};
ZOVU_FIELDS(WheelState, Grounded, GroundMaterial, AngularVelocity, ForwardSlip, SidewaysSlip, SteerAngle, Suspension,
            ContactPointPrevious)

struct AxleState {
    ConfigRef<simulation::AxleConfig> AxleConfig;
    ConfigRef<simulation::SuspensionConfig> SuspensionConfig;
    ConfigRef<simulation::TireConfig> TireConfig;
    ConfigRef<simulation::WheelConfig> WheelConfig;
    Fixed64 SteerAngle;  ///< degrees
    WheelState WheelL;
    WheelState WheelR;
};
ZOVU_FIELDS(AxleState, AxleConfig, SuspensionConfig, TireConfig, WheelConfig, SteerAngle, WheelL, WheelR)

struct VehicleState {
    static constexpr size_t kMaxAxles = 4;

    uint8_t AxleCount = 0;    ///< how many of `Axles` are in use
    bool IsGrounded = false;  ///< with at least one wheel
    ConfigRef<VehicleConfig> Config;
    Fixed64 TimeFalling;  ///< seconds with no wheel on the ground
    Fixed64 TimeFlipped;  ///< seconds upside down
    simulation::DriveTrain DriveTrain;
    std::array<AxleState, kMaxAxles> Axles{};
};
ZOVU_FIELDS(VehicleState, AxleCount, IsGrounded, Config, TimeFalling, TimeFlipped, DriveTrain, Axles)
ZOVU_AUTHORABLE(VehicleState, Config, DriveTrain, AxleCount, Axles, TimeFlipped, TimeFalling)

/// A singleton: the course's reference direction, for the kart bots.
struct RacingDirection {
    FixedVector3 Direction;
};
ZOVU_FIELDS(RacingDirection, Direction)
ZOVU_AUTHORABLE(RacingDirection, Direction)

}  // namespace zovu::simulation
