#pragma once

#include <memory>

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

/// The watchdog. After a time-out it brings the client back to a relay through the fallback chain, and tells the
/// player when that keeps failing. Going back into the match is left to the player.
class RealtimeTimeoutHandler : public engine::Component,
                               public engine::SceneSingleton<RealtimeTimeoutHandler>,
                               private relay::RealtimeCallbacks {
public:
    explicit RealtimeTimeoutHandler(bool enableDebugLogging) : enableDebugLogging_(enableDebugLogging) {}

    /// Ends whatever it was doing for the client before. May be null.
    void SetClient(std::shared_ptr<relay::RealtimeClient> client);
    void UpdatePingInterval(float milliseconds);
    void UpdateConnectionTimeout(float seconds) { connectionTimeout_ = seconds; }
    void ForceReconnection() { HandleConnectionTimeout(); }

    /// Whether it has begun to reconnect the present client.
    bool HasTakenOver() const { return hasTakenOver_; }

private:
    void OnUpdate() override;

    void OnConnected() override { Note("Connected to Realtime"); }
    void OnRegionListReceived(const std::vector<relay::Region>& regions) override;
    void OnConnectedToMaster() override { Note("Connected to Master Server"); }
    void OnDisconnected(relay::DisconnectCause cause) override;

    void HandleConnectionTimeout();
    engine::Task<> Reconnect();
    void GiveUp() const;
    void Note(const std::string& message) const;

    bool enableDebugLogging_;
    float connectionTimeout_ = 10;  // seconds without a word from the relay
    std::chrono::milliseconds pingInterval_{2000};

    std::shared_ptr<relay::RealtimeClient> client_;
    engine::Task<> reconnection_;
    bool hasTakenOver_ = false;
};

}  // namespace zovu::client
