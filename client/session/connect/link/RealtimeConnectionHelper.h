#pragma once

#include <memory>

#include "platform/engine/async/Task.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

/// Gets a client through to a relay where the plain way fails.
struct RealtimeConnectionHelper {
    static constexpr int kSentCountAllowance = 9;

    /// Tries the settings as they are, then every region, then every proxy, then WebSocket through the first proxy,
    /// and gives whether one of them connected. Someone else must service the client meanwhile.
    static engine::Task<bool> ConnectWithFallback(const QObject* owner, std::shared_ptr<relay::RealtimeClient> client,
                                                  relay::AppSettings settings, std::string nickname);

    /// An empty region or proxy leaves that of the settings. Protocol fallback is always on.
    static relay::AppSettings CreateAppSettings(relay::AppSettings settings, std::string region, std::string proxy);

    /// Returns whether the call was accepted.
    static bool TryConnect(relay::RealtimeClient& client, const relay::AppSettings& settings, std::string nickname);
};

}  // namespace zovu::client
