#include "platform/lockstep/math/Fixed64.h"

#include <fmt/core.h>

namespace zovu::lockstep {

std::string Fixed64::ToString() const {
    const uint64_t magnitude = Raw < 0 ? 0 - Bits() : Bits();
    const std::string whole = fmt::format("{}{}", Raw < 0 ? "-" : "", magnitude >> kFractionBits);
    const uint64_t fraction = magnitude % kRawOne;

    // Five places tell any two values apart, so the loop ends.
    std::string text = whole;
    uint64_t scale = 10;
    for (int places = 1; Parse(text) != *this; ++places, scale *= 10) {
        text = fmt::format("{}.{:0{}}", whole, (fraction * scale + kRawOne / 2) >> kFractionBits, places);
    }
    return text;
}

}  // namespace zovu::lockstep
