#pragma once

#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// The transport for networks that block UDP. Its sockets live on a thread of their own, so it needs a
/// `QCoreApplication` to exist, but not to run. Every message is delivered reliably.
class WebSocketTransport : public Transport {
public:
    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be bound.
    static std::unique_ptr<WebSocketTransport> Listen(const Endpoint& address, const ListenLimits& limits);
    static std::unique_ptr<WebSocketTransport> Dial(const DialOptions& options);

    virtual uint16_t Port() const = 0;
};

}  // namespace zovu::relay
