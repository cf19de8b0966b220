#pragma once

#include "platform/relay/protocol/Messages.h"
#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// The relay's end of one client's connection.
class Peer {
public:
    Peer(Transport& transport, ConnectionId connection) : transport_(transport), connection_(connection) {}

    void Send(const ServerMessage& message, Delivery delivery = Delivery::Reliable) const {
        SendEncoded(Encode(message), delivery);
    }

    /// For a message that goes to many, and is encoded once.
    void SendEncoded(ByteView message, Delivery delivery = Delivery::Reliable) const {
        transport_.Send(connection_, message, delivery);
    }

    void Close() const { transport_.Close(connection_); }

private:
    Transport& transport_;
    ConnectionId connection_;
};

}  // namespace zovu::relay
