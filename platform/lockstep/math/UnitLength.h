#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "platform/lockstep/math/FixedMath.h"

namespace zovu::lockstep {

/// Scales up to four integers of any common scale to a Fixed64 vector of length one, rounding to nearest.
template <size_t Count>
std::array<Fixed64, Count> ToUnitLength(std::array<int64_t, Count> components) {
    uint64_t usedBits = 0;
    for (const int64_t component : components)
        usedBits |= component < 0 ? 0 - static_cast<uint64_t>(component) : component;
    if (usedBits == 0) return {};

    // With the largest component at 30 bits the squares neither overflow nor lose the direction.
    const int excess = static_cast<int>(std::bit_width(usedBits)) - 30;
    uint64_t lengthSquared = 0;
    for (int64_t& component : components) {
        component = excess > 0 ? component >> excess : component << -excess;
        lengthSquared += component * component;
    }
    const auto reciprocal = static_cast<int64_t>((uint64_t{1} << 60) / IntegerSqrt(lengthSquared));
    std::array<Fixed64, Count> unit;
    for (size_t i = 0; i < Count; ++i) unit[i].Raw = (components[i] * reciprocal + (int64_t{1} << 43)) >> 44;
    return unit;
}

}  // namespace zovu::lockstep
