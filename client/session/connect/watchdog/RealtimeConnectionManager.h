#pragma once

#include <memory>

#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/storage/Record.h"

namespace zovu::relay {
class RealtimeClient;
}

namespace zovu::client {

class RealtimeTimeoutHandler;

/// Sets the watchdog up and hands it each new client. The first one outlives its scene; without one, nothing is
/// watched.
class RealtimeConnectionManager : public engine::Component, public engine::SceneSingleton<RealtimeConnectionManager> {
public:
    struct Settings {
        bool EnableTimeoutHandling = true;
        float ConnectionTimeout = 10;  // seconds
        float PingInterval = 2000;     // milliseconds
        bool EnableDebugLogging = true;
        ZOVU_RECORD(Settings, EnableTimeoutHandling, ConnectionTimeout, PingInterval, EnableDebugLogging)
    };

    explicit RealtimeConnectionManager(Settings settings) : settings_(settings) {}

    void SetClient(std::shared_ptr<relay::RealtimeClient> client);
    void ForceReconnection();
    void UpdateConnectionSettings(float timeoutSeconds, float pingMilliseconds);

private:
    void OnCreate() override;

    Settings settings_;
    RealtimeTimeoutHandler* timeoutHandler_ = nullptr;
};

}  // namespace zovu::client
