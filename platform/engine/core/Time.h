#pragma once

#include <chrono>
#include <cstdint>

namespace zovu::engine {

/// The clocks of the running application. Game time follows the time scale and skips long stalls; real time does
/// neither. Both are in seconds and stand still within a frame.
struct Time {
    /// Sums of frame lengths are inexact: a span counts as over when less than this is left of it.
    static constexpr double kTolerance = 1e-5;

    static float Delta();
    static double Now();
    static float RealDelta();
    static double RealNow();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    /// The device's wall clock, and how far its time zone is ahead of UTC.
    static std::chrono::system_clock::time_point DeviceUtc();
    static std::chrono::seconds DeviceUtcOffset();

    /// Detaches the wall clock from the machine's: from here on it advances with real time.
    static void SetDeviceClock(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset = {});

private:
    friend class Application;
    static void Advance(double realSeconds);
};

/// The device's wall clock in ticks (see `Ticks.h`), in UTC and in its own time zone. The player can set it.
std::int64_t DeviceUtcTicks();
std::int64_t DeviceLocalTicks();

}  // namespace zovu::engine
