/*
 * Holds the tuning data for sprinting, falling, moving platforms, their riders and rotating
 * objects. Components such as `SprintController` carry the changing state, while these assets give
 * limits, rates and curves. Platform axes combine as bit flags; the rotation axis is a single
 * choice.
 */
#pragma once

#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct SprintConfig : ConfigAsset {
    Fixed64 SprintSpeed = 8;
    Fixed64 RunSpeed = 6;
    Fixed64 MaxStamina = 1;
    Fixed64 StaminaRegenRate = Fixed64::FromRaw(6553);      ///< per second
    // Raw 13107 against 6553: stamina drains about twice as fast as it refills.
    Fixed64 StaminaDrainRate = Fixed64::FromRaw(13107);     ///< per second
    // Equal to one second of regeneration, so at the defaults a character with no stamina waits
    // about that long before a sprint.
    Fixed64 SprintStartThreshold = Fixed64::FromRaw(6553);  ///< the stamina needed to start
};
ZOVU_FIELDS(SprintConfig, SprintSpeed, RunSpeed, MaxStamina, StaminaRegenRate, StaminaDrainRate, SprintStartThreshold)

struct CharacterEventsConfig : ConfigAsset {
    Fixed64 FallingSpeedThreshold = 10;  ///< downward, in the air
};
ZOVU_FIELDS(CharacterEventsConfig, FallingSpeedThreshold)

/// Flags.
enum class PlatformAxis : int32_t { X = 1, Y = 2, Z = 4 };
ZOVU_ENUM(PlatformAxis, X, Y, Z)

constexpr PlatformAxis operator|(PlatformAxis a, PlatformAxis b) {
    return PlatformAxis(int32_t(a) | int32_t(b));
}

constexpr bool HasAxis(PlatformAxis axes, PlatformAxis axis) {
    // True if adding the axis changes nothing. With X and Z the mask is 5: Z gives 5 | 4 = 5,
    // true, but Y gives 5 | 2 = 7, false.
    return (axes | axis) == axes;
}

struct PlatformControllerConfig : ConfigAsset {
    bool ApplyRotationInertia = true;
    Fixed64 MoveInertiaDampingFactor = 1;      ///< decay per second
    Fixed64 RotationInertiaDampingFactor = 1;  ///< decay per second
    Fixed64 PlayerHeadPenetrationCorrectionFactor = Fixed64::FromRaw(9828);
    Fixed64 HeadOffset = 1.5_fx;
    PlatformAxis PlatformAxisInertia = PlatformAxis::X | PlatformAxis::Y | PlatformAxis::Z;
    FixedCurve YMovementCurve;  ///< the height of a climb over time
    PhysicsLayerMask LayerMask = PhysicsLayerMask::All();
};
ZOVU_FIELDS(PlatformControllerConfig, ApplyRotationInertia, MoveInertiaDampingFactor, RotationInertiaDampingFactor,
            PlayerHeadPenetrationCorrectionFactor, HeadOffset, PlatformAxisInertia, YMovementCurve, LayerMask)

struct PlatformConfig : ConfigAsset {
    Fixed64 MovementAmplitude;  ///< scales the axis curves
    Fixed64 RotationAmplitude;  ///< scales the rotation curve
    // Zero, so no axis is set until the asset names one.
    PlatformAxis MovementAxis = {};
    FixedCurve XMovementCurve;
    FixedCurve YMovementCurve;
    FixedCurve ZMovementCurve;
    FixedCurve RotationCurve;  ///< yaw in degrees
};
ZOVU_FIELDS(PlatformConfig, MovementAmplitude, RotationAmplitude, MovementAxis, XMovementCurve, YMovementCurve,
            ZMovementCurve, RotationCurve)

enum class RotationAxis : uint8_t { X, Y, Z };
// Plain values, not flags: X is 0, so they cannot be combined.
ZOVU_ENUM(RotationAxis, X, Y, Z)

struct RotationConfig : ConfigAsset {
    // Qualified, because the member has the same name as its type.
    simulation::RotationAxis RotationAxis = simulation::RotationAxis::X;  ///< in the world
    Fixed64 SpeedScale = 1;                                               ///< curve time per second
    // With 90, a curve value of 0.5 gives 45 degrees.
    Fixed64 Amplitude = 1;                                                ///< degrees per unit of the curve
    FixedCurve XRotationCurve;
    FixedCurve YRotationCurve;
    FixedCurve ZRotationCurve;
};
ZOVU_FIELDS(RotationConfig, RotationAxis, SpeedScale, Amplitude, XRotationCurve, YRotationCurve, ZRotationCurve)

}  // namespace zovu::simulation
