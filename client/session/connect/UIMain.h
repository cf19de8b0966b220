#pragma once

#include <memory>

#include "platform/engine/scene/SceneSingleton.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

/// The hub of the connection menu, whose screens lie below its object. It owns the one client and services it.
class UIMain : public engine::Component, public engine::SceneSingleton<UIMain>, private relay::RealtimeCallbacks {
    Q_OBJECT

public:
    /// Null before the first connect, after a failed reconnect, and wherever the menu is not loaded.
    static std::shared_ptr<relay::RealtimeClient> Client();
    /// The client before it leaves the relay.
    void SetClient(std::shared_ptr<relay::RealtimeClient> client);

    /// At the player's own request. Harmless without a connection.
    static void Disconnect();

signals:
    /// For whoever must know whichever screen is shown.
    void OnConnectionEnded(zovu::relay::DisconnectCause cause);

private:
    void OnUpdate() override;
    void OnDestroy() override { SetClient(nullptr); }
    int UpdateOrder() const override;

    void OnDisconnected(relay::DisconnectCause cause) override { emit OnConnectionEnded(cause); }

    std::shared_ptr<relay::RealtimeClient> client_;
};

}  // namespace zovu::client
