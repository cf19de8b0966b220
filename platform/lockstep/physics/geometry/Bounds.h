#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/lockstep/math/FixedVector3.h"

namespace zovu::lockstep {

/// An axis-aligned box in raw 32-bit coordinates, which limits the world to 32 km each way. It starts empty.
struct Bounds {
    std::array<int32_t, 3> Low = {INT32_MAX, INT32_MAX, INT32_MAX};
    std::array<int32_t, 3> High = {INT32_MIN, INT32_MIN, INT32_MIN};

    /// Stays clear of the values that mark an empty box, so that nothing overlaps one.
    static constexpr int32_t Narrow(Fixed64 value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value.Raw, INT32_MIN + 1, INT32_MAX - 1));
    }

    static constexpr Bounds Between(const FixedVector3& a, const FixedVector3& b) {
        const FixedVector3 low = Min(a, b);
        const FixedVector3 high = Max(a, b);
        return {{Narrow(low.X), Narrow(low.Y), Narrow(low.Z)}, {Narrow(high.X), Narrow(high.Y), Narrow(high.Z)}};
    }

    static constexpr Bounds Around(const FixedVector3& center, const FixedVector3& reach) {
        return Between(center - reach, center + reach);
    }

    constexpr bool Overlaps(const Bounds& other) const {
        for (size_t axis = 0; axis < 3; ++axis) {
            if (Low[axis] > other.High[axis] || High[axis] < other.Low[axis]) return false;
        }
        return true;
    }

    constexpr void Include(const Bounds& other) {
        for (size_t axis = 0; axis < 3; ++axis) {
            Low[axis] = std::min(Low[axis], other.Low[axis]);
            High[axis] = std::max(High[axis], other.High[axis]);
        }
    }
};

}  // namespace zovu::lockstep
