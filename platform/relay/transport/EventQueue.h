#pragma once

#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// Events and the bytes of their messages, in storage that is used again from poll to poll, so that a transport that
/// serves thousands of connections allocates nothing for them once it has seen a busy poll.
class EventQueue {
public:
    void Push(TransportEvent::Kind what, ConnectionId connection, ByteView message = {});

    /// What was pushed since the last call, in that order. It stays valid until the next call, and what is pushed
    /// meanwhile waits for that one.
    std::span<const PolledEvent> Take();

private:
    /// A burst of large messages leaves no more than this behind.
    static constexpr size_t kMaxKeptBytes = 1024 * 1024;

    struct Pending {
        TransportEvent::Kind What = TransportEvent::Kind::Received;
        ConnectionId Connection = 0;
        size_t Offset = 0;  ///< Into `pendingBytes_`, which may move while it grows.
        size_t Size = 0;
    };

    std::vector<Pending> pending_;
    Bytes pendingBytes_;
    std::vector<PolledEvent> taken_;
    Bytes takenBytes_;
};

}  // namespace zovu::relay
