// The engine and the automatic gearbox.

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/match/karts/VehicleData.h"

namespace zovu::simulation {
namespace {

constexpr int64_t kRevsPerRadian = 20;

int LastGear(const GearBoxConfig& gearBox) {
    // Never below 0 for a validated config, since Validate refuses an empty list.
    return static_cast<int>(gearBox.ForwardRatios.size()) - 1;
}

/// Turns of the engine for one turn of the wheels.
Fixed64 TotalRatio(const AdvancedDriveTrain& train, const GearBoxConfig& gearBox) {
    // Capped so that a Gear beyond this box's last ratio does not index past the list.
    const int gear = std::min<int>(train.Gear, LastGear(gearBox));
    return train.Differential.Ratio * (train.Reverse ? gearBox.ReverseRatio : gearBox.ForwardRatios[gear]);
}

}  // namespace

int32_t EngineConfig::EngineRPM(Fixed64 wheelVelocity, Fixed64 totalRatio) const {
    // The product is floored before it is multiplied, so the result moves in whole steps: a
    // velocity of 12 and a ratio of 3.3 make 39.6, then 39, then 780. MinRPM replaces anything
    // lower.
    return std::max(static_cast<int32_t>(kRevsPerRadian * FloorToInt(wheelVelocity * totalRatio)), MinRPM);
}

Fixed64 EngineConfig::EvaluateTorque(int32_t rpm, Fixed64 turboScale) const {
    const Fixed64 limit = turboScale * MaxRPM;
    // The turbo stretches the range of revs as well as the torque. With MaxRPM 6000 and a scale of
    // 1.5 the limit is 9000, so 4500 reads the curve at 0.5; above the limit there is no torque.
    return rpm > limit ? 0 : turboScale * MaxTorque * Torque.Evaluate(rpm / limit);
}

void GearBoxConfig::Validate(const AssetDatabase& /*assets*/) const {
    if (ForwardRatios.empty()) throw ContentError("ForwardRatios: expected at least one gear");
}

void AdvancedDriveTrain::Update(const SimFrame& frame, const VehicleData& vehicle) {
    // While a shift cools down, RPM keeps its last value and no other shift can begin.
    if (GearShifter.Cooldown > 0) {
        GearShifter.Cooldown -= frame.DeltaTime();
        return;
    }

    const auto& gearBox = frame.Asset(GearBoxConfig);
    RPM = frame.Asset(EngineConfig).EngineRPM(Abs(vehicle.DrivenWheelVelocity()), Abs(TotalRatio(*this, gearBox)));
    // At most one gear changes per update. Shifting up is for forward driving only, while shifting
    // down stops at gear 0.
    if (RPM > GearShifter.GearUpRPM && Gear < LastGear(gearBox) && !Reverse) {
        ++Gear;
    } else if (RPM < GearShifter.GearDownRPM && Gear > 0) {
        --Gear;
    } else {
        return;
    }
    GearShifter.Cooldown = gearBox.Cooldown;
}

Fixed64 AdvancedDriveTrain::EvaluateTorque(const SimFrame& frame, Fixed64 wheelVelocity, Fixed64 turboScale) const {
    // The wheels get no drive during a shift.
    if (GearShifter.Cooldown > 0) return 0;

    const auto& engine = frame.Asset(EngineConfig);
    const Fixed64 ratio = TotalRatio(*this, frame.Asset(GearBoxConfig));
    // The ratio counts twice: it turns wheel speed into revs, and multiplies the engine's torque
    // on its way to the wheels.
    return ratio * engine.EvaluateTorque(engine.EngineRPM(Abs(wheelVelocity * turboScale), ratio), turboScale);
}

void DriveTrain::Update(const SimFrame& frame, const VehicleData& vehicle) {
    if (Case == DriveTrainCase::Advanced) Advanced.Update(frame, vehicle);
}

Fixed64 DriveTrain::EvaluateTorque(const SimFrame& frame, Fixed64 wheelVelocity, Fixed64 turboScale) const {
    // Any other case gives a constant 1, untouched by speed or turbo.
    return Case == DriveTrainCase::Advanced ? Advanced.EvaluateTorque(frame, wheelVelocity, turboScale) : 1;
}

}  // namespace zovu::simulation
