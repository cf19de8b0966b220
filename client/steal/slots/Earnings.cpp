/*
 * Computes earned cash from a period in ticks, a rate per second and a multiplier.
 */
#include "client/steal/slots/Earnings.h"

#include <limits>

#include "platform/engine/core/Saturate.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

std::int64_t Earnings(std::int64_t fromTicks, std::int64_t toTicks, std::int64_t coinsPerSecond, float multiplier) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const double seconds = TicksToSeconds(SaturatingSubtract(toTicks, fromTicks));
    // Ten seconds at 5 coins and a multiplier of 1.5 give 75. Fractions are cut off only at the
    // end.
    const double amount = seconds * static_cast<double>(coinsPerSecond) * multiplier;
    if (amount <= 0) return 0;
    // Converting a double beyond the integer range is undefined, so the limit is tested before the
    // cast.
    return amount < static_cast<double>(kMax) ? static_cast<std::int64_t>(amount) : kMax;
}

}  // namespace zovu::client
