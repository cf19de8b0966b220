#pragma once

#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// Where and how a `RealtimeClient` connects.
struct AppSettings {
    /// Players meet only when their app ids, app versions and regions are equal.
    std::string AppId;
    std::string AppVersion;

    /// Asks the name server where `FixedRegion` is served. Off, `Server` is joined directly and there is no region.
    bool UseNameServer = true;
    std::string NameServer = "127.0.0.1";  ///< Asked when `Server` is empty.
    std::string FixedRegion;               ///< Empty takes the region that the name server lists first.

    std::string Server;
    uint16_t Port = 0;  ///< 0 is the default port.

    /// An HTTP proxy as "host:port". Only WebSocket can pass it, so with protocol fallback UDP is not tried.
    std::string ProxyServer;
    TransportProtocol Protocol = TransportProtocol::Udp;

    /// Tries WebSocket when UDP gets no answer.
    bool EnableProtocolFallback = false;
};

}  // namespace zovu::relay
