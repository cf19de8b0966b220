#pragma once

#include <utility>

#include "platform/relay/protocol/Messages.h"
#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// The relay's end of one client's connection.
class Peer {
public:
    Peer(Transport& transport, ConnectionId connection, Time openedAt = {})
        : transport_(transport), connection_(connection), heardAt_(openedAt) {}

    void Send(const ServerMessage& message, Delivery delivery = Delivery::Reliable) const {
        SendEncoded(Encode(message), delivery);
    }

    /// For a message that goes to many, and is encoded once.
    void SendEncoded(ByteView message, Delivery delivery = Delivery::Reliable) const {
        SendHeld();
        transport_.Send(connection_, message, delivery);
    }

    /// Keeps an unreliable message back until the next one for this client, so that the two share a datagram and
    /// its headers, or until `SendHeld`. It replaces one that is held already.
    void Hold(const ServerMessage& message) const {
        held_.clear();
        AppendEncoding(held_, message);
    }

    void SendHeld() const {
        if (held_.empty()) return;
        transport_.Send(connection_, held_, Delivery::Unreliable);
        held_.clear();  // Its buffer serves the next.
    }

    void Close() const {
        SendHeld();
        transport_.Close(connection_);
    }

    /// When the client last sent anything, on the relay's clock. A client in a room pings ten times a second.
    Time HeardAt() const { return heardAt_; }
    void Hear(Time now) { heardAt_ = now; }

private:
    Transport& transport_;
    ConnectionId connection_;
    Time heardAt_{};
    mutable Bytes held_;
};

}  // namespace zovu::relay
