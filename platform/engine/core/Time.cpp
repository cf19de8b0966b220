/*
 * Keeps the application's game, real and wall clocks in one Clock that App() holds. Advance moves
 * game and real time on, and the getters read the result, so both stand still until the next
 * Advance. The wall clock is the machine's until SetDeviceClock gives it an epoch of its own, from
 * which it runs on real time.
 */
#include "platform/engine/core/Time.h"

#include <QDateTime>
#include <algorithm>

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::engine {
namespace {

using std::chrono::system_clock;

constexpr double kLongestGameFrame = 1.0 / 3;

system_clock::duration RealElapsed() {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::RealNow()));
}

}  // namespace

float Time::Delta() {
    return App().clock_.Delta;
}

double Time::Now() {
    return App().clock_.Now;
}

float Time::RealDelta() {
    return App().clock_.RealDelta;
}

double Time::RealNow() {
    return App().clock_.RealNow;
}

std::int64_t Time::Frame() {
    return App().clock_.Frame;
}

float Time::Scale() {
    return App().clock_.Scale;
}

void Time::SetScale(float scale) {
    App().clock_.Scale = std::max(scale, 0.0f);
}

system_clock::time_point Time::DeviceUtc() {
    const Clock& clock = App().clock_;
    return clock.DeviceEpoch ? *clock.DeviceEpoch + RealElapsed() : system_clock::now();
}

std::chrono::seconds Time::DeviceUtcOffset() {
    const Clock& clock = App().clock_;
    return clock.DeviceEpoch ? clock.DeviceUtcOffset
                             : std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc());
}

void Time::SetDeviceClock(system_clock::time_point utc, std::chrono::seconds utcOffset) {
    // The epoch is the wall time at which RealNow was 0. Setting 12:00:00 at RealNow 90 stores
    // 11:58:30, and ten seconds later DeviceUtc gives 12:00:10.
    App().clock_.DeviceEpoch = utc - RealElapsed();
    App().clock_.DeviceUtcOffset = utcOffset;
}

void Time::Advance(double realSeconds) {
    Clock& clock = App().clock_;
    // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds 1/6 to Now but 2 to
    // RealNow.
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clock.Scale;
    ++clock.Frame;
    clock.Now += gameSeconds;
    clock.RealNow += realSeconds;
    clock.Delta = static_cast<float>(gameSeconds);
    clock.RealDelta = static_cast<float>(realSeconds);
}

std::int64_t DeviceUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(Time::DeviceUtc().time_since_epoch()).count();
}

std::int64_t DeviceLocalTicks() {
    return DeviceUtcTicks() + Time::DeviceUtcOffset().count() * kTicksPerSecond;
}

}  // namespace zovu::engine
