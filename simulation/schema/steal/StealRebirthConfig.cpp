/*
 * Turns the increments of the rebirth ladder into running totals. The three getters share one
 * summing template and differ only in the field they add up and in the value for a level beyond
 * the ladder.
 */
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::simulation {

namespace {

template <class T>
T SumUpTo(const std::vector<RebirthLevelData>& levels, uint8_t level, T RebirthLevelData::* field, T pastTheEnd) {
    if (level >= levels.size()) return pastTheEnd;
    T sum{};
    // The level's own entry counts too: with increments of 1, 0.5 and 0.5, level 1 gives 1.5.
    for (size_t index = 0; index <= level; ++index) sum += levels[index].*field;
    return sum;
}

}  // namespace

Fixed64 StealRebirthConfig::GetCurrencyMultiplier(uint8_t level) const {
    return SumUpTo<Fixed64>(RebirthLevels, level, &RebirthLevelData::currencyMultiplier, 1);
}

uint8_t StealRebirthConfig::GetUnlockedButtons(uint8_t level) const {
    // The sum is held in a uint8_t, so the ladder's increments must not total more than 255.
    return SumUpTo<uint8_t>(RebirthLevels, level, &RebirthLevelData::unlockedButtons, 0);
}

Fixed64 StealRebirthConfig::GetBlockTimer(uint8_t level) const {
    return SumUpTo<Fixed64>(RebirthLevels, level, &RebirthLevelData::blockTimer, 0);
}

const RebirthLevelData* StealRebirthConfig::GetNextLevelRebirthData(uint8_t level) const {
    const size_t next = size_t{level} + 1;
    return next < RebirthLevels.size() ? &RebirthLevels[next] : nullptr;
}

}  // namespace zovu::simulation
