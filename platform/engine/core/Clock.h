#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zovu::engine {

/// The state behind `Time`, held by the application.
struct Clock {
    std::int64_t Frame = 0;
    double Now = 0;
    double RealNow = 0;
    float Delta = 0;
    float RealDelta = 0;
    float Scale = 1;

    /// What a detached wall clock read when RealNow was 0.
    std::optional<std::chrono::system_clock::time_point> DeviceEpoch;
    std::chrono::seconds DeviceUtcOffset{};
};

}  // namespace zovu::engine
