#pragma once

#include <cstdint>

namespace zovu::client {

/// The whole cash that an item earns between two trusted times. It stops at the largest amount, and a period that
/// runs backwards earns nothing.
std::int64_t Earnings(std::int64_t fromTicks, std::int64_t toTicks, std::int64_t coinsPerSecond, float multiplier);

}  // namespace zovu::client
