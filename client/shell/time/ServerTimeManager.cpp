/*
 * Keeps a clock in ticks that starts from the device's time, is overwritten when a Fetch ends, and
 * is moved on by Advance as frames start. While Fetch waits for its answer, Advance goes on
 * stepping the old value.
 */
#include "client/shell/time/ServerTimeManager.h"

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr double kStepSeconds = 0.02;
// The same step as above in 100-ns ticks: 0.02 s times 10,000,000 is 200,000. The two must change
// together.
constexpr std::int64_t kStepTicks = 200'000;

struct TrustedTimeSettings : SingletonDataAsset<TrustedTimeSettings> {
    QString Url;
    ZOVU_RECORD(TrustedTimeSettings, Url)
};

}  // namespace

ServerTimeManager::ServerTimeManager() : ticks_(DeviceUtcTicks()) {
    connect(&App(), &Application::FrameStarted, this, &ServerTimeManager::Advance);
}

void ServerTimeManager::Synchronize() {
    // A call during a running request is dropped, not queued.
    if (!fetch_.IsRunning()) fetch_ = Fetch();
}

Task<> ServerTimeManager::Fetch() {
    const QString url = TrustedTimeSettings::Instance().Url;
    const HttpResponse response = co_await HttpClient::Instance().Send({.Method = "HEAD", .Url = url});
    const auto serverTicks = response.Succeeded() ? ParseHttpDate(response.Headers.Get("Date")) : std::nullopt;
    if (!serverTicks) {
        Log::Error("[ServerTimeManager] Using the device's clock: {}",
                   response.Succeeded() ? "No usable Date header" : response.Error);
    }
    ticks_ = serverTicks.value_or(DeviceUtcTicks());
    Log::Info("Time on server: {}", FormatTicks(ticks_));
}

void ServerTimeManager::Advance() {
    if (App().IsPaused()) return;
    unsteppedSeconds_ += Time::Delta();
    // The remainder is carried to the next frame: 0.05 s gives two steps and leaves 0.01 s. The
    // tolerance lets a sum that rounding left just short of a step count as one.
    for (; unsteppedSeconds_ + Time::kTolerance >= kStepSeconds; unsteppedSeconds_ -= kStepSeconds)
        ticks_ += kStepTicks;
}

}  // namespace zovu::client
