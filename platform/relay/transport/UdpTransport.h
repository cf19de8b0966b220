#pragma once

#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// The transport over UDP, by ENet.
class UdpTransport : public Transport {
public:
    /// Bytes on the wire, UDP and IP headers included.
    struct Traffic {
        uint64_t Sent = 0;
        uint64_t Received = 0;
        uint64_t SentDatagrams = 0;
        uint64_t ReceivedDatagrams = 0;
    };

    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be bound.
    static std::unique_ptr<UdpTransport> Listen(const Endpoint& address, const ListenLimits& limits);
    static std::unique_ptr<UdpTransport> Dial(const DialOptions& options);

    virtual uint16_t Port() const = 0;
    virtual Traffic TotalTraffic() const = 0;
};

}  // namespace zovu::relay
