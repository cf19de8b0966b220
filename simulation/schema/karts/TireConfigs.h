#pragma once

#include "platform/lockstep/math/FixedCurve.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct AxleData;
struct VehicleData;
struct WheelData;

/// Turns a wheel's spin and the motion of its contact point into its new spin and a force on the body. A slip is the
/// speed at which the tread slides over the ground.
struct TireConfig : ConfigAsset {
    FixedCurve FrictionCurve;                                ///< grip by slip
    Fixed64 ForwardSlipLeakFactor = Fixed64::FromRaw(6553);  ///< how much wheelspin weakens a smooth tyre sideways
    Fixed64 MechanicalDrag = Fixed64::FromRaw(6553);         ///< the share of its spin an arcade tyre loses a second

    virtual Fixed64 EvaluateSlip(Fixed64 absoluteSlip) const;
    virtual void Update(const SimFrame& frame, VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const = 0;

    Fixed64 ComputeGripAbs(Fixed64 contactForce, Fixed64 slip) const;

protected:
    /// Also gives the wheel its axes.
    static void MeasureSlip(const VehicleData& vehicle, const AxleData& axle, WheelData& wheel);
    /// The brake stops a wheel at most, and never turns it back.
    static void SpinWheel(const AxleData& axle, WheelData& wheel, int updateRate);
};
ZOVU_FIELDS(TireConfig, FrictionCurve, ForwardSlipLeakFactor, MechanicalDrag)

/// Grips by how far the spring is compressed, and as hard sideways whatever the throttle does.
struct ArcadeModel final : TireConfig {
    Fixed64 AsymptoteSlip;  ///< at which the curve's input is 1
    Fixed64 ExtremumForce;  ///< at which the curve's output is 1, for each metre of compression
    Fixed64 ExtremumForceDriftFactor = 0.75_fx;
    bool AlwaysUseCounterTorque = false;  ///< a driven wheel, too, takes the speed of the ground on every tick

    Fixed64 Evaluate(Fixed64 slip, bool isDrifting = false) const;
    void Update(const SimFrame& frame, VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const override;

private:
    void UpdateWheelForces(VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const;
};
ZOVU_DERIVED_FIELDS(ArcadeModel, TireConfig, AsymptoteSlip, ExtremumForce, ExtremumForceDriftFactor,
                    AlwaysUseCounterTorque)

/// Sticks to the ground until the force that this takes is more than the load allows.
struct SmoothModel final : TireConfig {
    // Points of (slip, grip). The curve holds between the first and the last.
    FixedVector2 Adherent;
    FixedVector2 Peak;
    FixedVector2 Limit;

    Fixed64 ForwardMultiplier = 1;
    Fixed64 SidewaysMultiplier = 1;
    Fixed64 ForceAnchorOffset;  ///< how far above the contact it pushes the body

    Fixed64 EvaluateSlip(Fixed64 absoluteSlip) const override;
    void Update(const SimFrame& frame, VehicleData& vehicle, const AxleData& axle, WheelData& wheel) const override;

private:
    void UpdateForwardForce(const AxleData& axle, WheelData& wheel, int updateRate) const;
    void UpdateSidewaysForce(const VehicleData& vehicle, WheelData& wheel, const FixedVector3& gravity) const;
};
ZOVU_DERIVED_FIELDS(SmoothModel, TireConfig, Adherent, Peak, Limit, ForwardMultiplier, SidewaysMultiplier,
                    ForceAnchorOffset)

}  // namespace zovu::simulation
