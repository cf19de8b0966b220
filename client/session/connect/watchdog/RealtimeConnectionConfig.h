#pragma once

#include <string>
#include <vector>

#include "client/session/connect/link/RealtimeServerSettings.h"

namespace zovu::client {

/// What the connection settings panel edits and tests. The fallback chain has lists of its own, and reads none of it.
struct RealtimeConnectionConfig : engine::Singleton<RealtimeConnectionConfig> {
    /// Logs what is wrong.
    bool IsValid() const;
    /// These two are empty where the list is.
    std::string GetRandomProxy() const;
    std::string GetNextRegion(int attempt) const;

    bool EnableFallback = true;
    bool EnableProxySupport = true;
    bool EnableWebSocketFallback = true;
    bool EnableDebugLogging = true;
    float ConnectionTimeout = 5;  // seconds
    int MaxConnectionAttempts = 5;
    std::vector<std::string> PreferredRegions{"us", "usw", "asia", "jp", "au"};
    std::vector<std::string> ProxyServers = RealtimeServerSettings::Instance().Proxies();
};

}  // namespace zovu::client
