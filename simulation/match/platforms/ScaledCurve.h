#pragma once

#include "platform/lockstep/math/FixedCurve.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// A config's curve times its amplitude, at times counted from the curve's start.
struct ScaledCurve {
    const FixedCurve& Curve;
    Fixed64 Amplitude;

    Fixed64 At(Fixed64 time) const { return Amplitude * Curve.Evaluate(Curve.StartTime() + time); }
    bool HasRunOut(Fixed64 time) const { return time > Curve.Length(); }

    /// Brings the value that was applied last up to this time, and returns by how much it changed.
    Fixed64 Advance(Fixed64 time, Fixed64& lastValue) const {
        const Fixed64 previous = lastValue;
        lastValue = At(time);
        return lastValue - previous;
    }
};

}  // namespace zovu::simulation
