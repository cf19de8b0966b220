#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct AccelerationConfig;
struct EngineConfig;
struct GearBoxConfig;
struct VehicleData;

enum class DifferentialModel : int32_t { Fixed, Standard, LimitedSlip };
ZOVU_ENUM(DifferentialModel, Fixed, Standard, LimitedSlip)

struct Differential {
    DifferentialModel Model = DifferentialModel::Fixed;
    Fixed64 Ratio;  ///< of the final drive
};
ZOVU_FIELDS(Differential, Model, Ratio)

enum class ShifterModel : int32_t { Automatic, Manual };
ZOVU_ENUM(ShifterModel, Automatic, Manual)

struct GearShifter {
    int32_t GearDownRPM = 0;
    int32_t GearUpRPM = 0;
    ShifterModel Model = ShifterModel::Automatic;
    Fixed64 Cooldown;  ///< seconds before the next shift
};
ZOVU_FIELDS(GearShifter, GearDownRPM, GearUpRPM, Model, Cooldown)

/// An engine and a gearbox.
struct AdvancedDriveTrain {
    uint8_t Gear = 0;  ///< an index into the forward ratios
    int32_t RPM = 0;
    bool Reverse = false;
    ConfigRef<simulation::EngineConfig> EngineConfig;
    ConfigRef<simulation::GearBoxConfig> GearBoxConfig;
    simulation::Differential Differential;
    simulation::GearShifter GearShifter;

    /// Reads the revs off the driven wheels, and shifts.
    void Update(const SimFrame& frame, const VehicleData& vehicle);
    /// For all driven wheels together, at full throttle.
    Fixed64 EvaluateTorque(const SimFrame& frame, Fixed64 wheelVelocity, Fixed64 turboScale) const;
};
ZOVU_FIELDS(AdvancedDriveTrain, Gear, RPM, Reverse, EngineConfig, GearBoxConfig, Differential, GearShifter)

/// Plain torque.
struct ArcadeDriveTrain {
    ConfigRef<simulation::AccelerationConfig> AccelerationConfig;
};
ZOVU_FIELDS(ArcadeDriveTrain, AccelerationConfig)

enum class DriveTrainCase : int32_t { None, Advanced, Arcade };
ZOVU_ENUM(DriveTrainCase, None, Advanced, Arcade)

/// How wheel torque is produced. Only the member that `Case` names is part of the frame.
struct DriveTrain {
    static constexpr bool kIsUnion = true;

    DriveTrainCase Case = DriveTrainCase::None;
    AdvancedDriveTrain Advanced;
    ArcadeDriveTrain Arcade;

    /// A member that was not the current one starts from zero.
    void Select(DriveTrainCase member) {
        if (Case != member) *this = {.Case = member};
    }

    void Update(const SimFrame& frame, const VehicleData& vehicle);
    /// 1 without an engine, so that the throttle is the torque.
    Fixed64 EvaluateTorque(const SimFrame& frame, Fixed64 wheelVelocity, Fixed64 turboScale) const;
};
ZOVU_FIELDS(DriveTrain, Case, Advanced, Arcade)

}  // namespace zovu::simulation
