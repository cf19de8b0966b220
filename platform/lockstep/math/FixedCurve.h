#pragma once

#include <vector>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

struct FixedCurveKey {
    Fixed64 Time;
    Fixed64 Value;
    Fixed64 InTangent;   ///< Slope on arrival, in value per unit of time.
    Fixed64 OutTangent;  ///< Slope on leaving.

    friend bool operator==(const FixedCurveKey&, const FixedCurveKey&) = default;
};

/// A cubic Hermite curve through keys in order of time. It owns memory, so it lives in assets and never in a frame.
struct FixedCurve {
    std::vector<FixedCurveKey> Keys;

    /// Straight lines between the keys, whose tangents are replaced.
    static FixedCurve Linear(std::vector<FixedCurveKey> keys);

    Fixed64 StartTime() const { return Keys.empty() ? 0 : Keys.front().Time; }
    Fixed64 EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
    Fixed64 Length() const { return EndTime() - StartTime(); }

    /// Holds the first value before the start and the last after the end. A curve without keys is zero.
    Fixed64 Evaluate(Fixed64 time) const;

    friend bool operator==(const FixedCurve&, const FixedCurve&) = default;
};

}  // namespace zovu::lockstep
