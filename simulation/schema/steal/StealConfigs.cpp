/*
 * Turns a luck level into a spawn multiplier by shifting, with the result capped by the config.
 */
#include "simulation/schema/steal/StealConfigs.h"

#include <algorithm>

namespace zovu::simulation {

uint8_t StealServerConfig::GetLuckMultiplier(int level) const {
    // 1 << 8 is 256, more than a uint8_t cap can hold, so higher levels change nothing and the
    // shift stays in range. With the default cap of 4, levels 0, 1, 2 and 3 give 1, 2, 4 and 4,
    // and a negative level counts as 0.
    constexpr int kPastAnyCap = 8;
    return static_cast<uint8_t>(std::min<int>(1 << std::clamp(level, 0, kPastAnyCap), MaxMultiplier));
}

}  // namespace zovu::simulation
