/*
 * Owns the choice of whether connections are watched, and forwards clients, limits and
 * reconnection requests to the watchdog it adds to its own object. Without that watchdog, the
 * forwarding calls do nothing.
 */
#include "client/session/connect/watchdog/RealtimeConnectionManager.h"

#include "client/session/connect/watchdog/RealtimeTimeoutHandler.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void RealtimeConnectionManager::OnCreate() {
    // A duplicate stops here with no handler, so calls made on it have no effect.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();
    if (!settings_.EnableTimeoutHandling) return;

    timeoutHandler_ = &Object().Add<RealtimeTimeoutHandler>(settings_.EnableDebugLogging);
    // Must follow the line above, as it returns early while there is no handler.
    UpdateConnectionSettings(settings_.ConnectionTimeout, settings_.PingInterval);
    if (settings_.EnableDebugLogging) Log::Info("[RealtimeConnectionManager] Timeout handler initialized");
}

void RealtimeConnectionManager::SetClient(std::shared_ptr<relay::RealtimeClient> client) {
    if (settings_.EnableDebugLogging)
        Log::Info("[RealtimeConnectionManager] Client set: {}", client ? "True" : "False");
    // A null client is passed on too, which ends the watch on the previous one.
    if (timeoutHandler_) timeoutHandler_->SetClient(std::move(client));
}

void RealtimeConnectionManager::ForceReconnection() {
    if (timeoutHandler_) timeoutHandler_->ForceReconnection();
}

void RealtimeConnectionManager::UpdateConnectionSettings(float timeoutSeconds, float pingMilliseconds) {
    if (!timeoutHandler_) return;
    timeoutHandler_->UpdateConnectionTimeout(timeoutSeconds);
    timeoutHandler_->UpdatePingInterval(pingMilliseconds);
}

}  // namespace zovu::client
