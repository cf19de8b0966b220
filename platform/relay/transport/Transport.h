#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {

enum class TransportProtocol : uint8_t { Udp, WebSocket };

std::string_view NameOf(TransportProtocol protocol);

enum class Delivery : uint8_t {
    Reliable,    ///< Arrives once, and in order with the other reliable messages.
    Unreliable,  ///< May be lost, or overtake others. Must fit one datagram.
};

struct Endpoint {
    std::string Host;
    uint16_t Port = 0;

    /// Reads "host:port"; none when either half is missing or the port is no port.
    static std::optional<Endpoint> Parse(std::string_view text);
    std::string ToString() const;
};

/// Names a connection within its transport, and is never used twice there.
using ConnectionId = uint64_t;

/// The only connection of a transport that was dialled.
inline constexpr ConnectionId kDialledConnection = 1;

/// A connection that owes the other end more than this is closed, so that a deaf peer cannot fill the memory.
inline constexpr size_t kMaxBacklogBytes = 8 * kMaxMessageBytes;

/// What one listening transport lets others hold. No honest player comes near a default.
struct ListenLimits {
    size_t MaxConnections = 1000;  ///< UDP takes at most 4095 in one process.
    /// Players behind one school's or carrier's NAT share an address, so this stands far above a household.
    size_t MaxConnectionsPerAddress = 64;
    /// A connection whose transport has not finished its handshake by then is closed.
    Time HandshakeTimeout = std::chrono::seconds(5);
};

struct TransportEvent {
    /// `Oversized`: the other end sent a message of more than `kMaxMessageBytes`, which is not carried.
    enum class Kind : uint8_t { Opened, Received, Closed, Oversized };

    Kind What = Kind::Received;
    ConnectionId Connection = 0;
    Bytes Message;
};

/// A `TransportEvent` whose message lies in the transport's own storage.
struct PolledEvent {
    TransportEvent::Kind What = TransportEvent::Kind::Received;
    ConnectionId Connection = 0;
    ByteView Message;
};

/// Carries whole messages, over the one connection that it dialled or the many that it accepted. No call blocks.
/// Destroying it sends what it can at once, and then falls silent.
class Transport {
public:
    virtual ~Transport() = default;

    /// What happened since the last call. A dial that fails gives `Closed` without `Opened`.
    std::vector<TransportEvent> Poll();

    /// The same without a copy, for a listener that serves thousands: the events and the bytes that they show last
    /// until the next poll, and their storage is used again then. What happens meanwhile waits for that poll.
    virtual std::span<const PolledEvent> PollInPlace() = 0;

    /// Queues a message. One for a connection that is not open is dropped.
    virtual void Send(ConnectionId connection, ByteView message, Delivery delivery) = 0;

    /// Closes the connection after what is queued for it.
    virtual void Close(ConnectionId connection) = 0;

    /// Puts the queued messages on the wire.
    virtual void Flush() = 0;

protected:
    /// `PollInPlace` for a transport whose events come whole: it keeps them until the next poll.
    std::span<const PolledEvent> Present(std::vector<TransportEvent> events);

private:
    std::vector<TransportEvent> presented_;
    std::vector<PolledEvent> views_;
};

struct DialOptions {
    Endpoint Server;
    TransportProtocol Protocol = TransportProtocol::Udp;
    std::optional<Endpoint> Proxy;  ///< An HTTP proxy, for WebSocket.
    int SentCountAllowance = 7;     ///< How often UDP resends a message before it may give the connection up.
};

using Dialer = std::function<std::unique_ptr<Transport>(const DialOptions&)>;

/// The dialer of the real network.
std::unique_ptr<Transport> DialNetwork(const DialOptions& options);

}  // namespace zovu::relay
