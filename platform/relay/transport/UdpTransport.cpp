#include "platform/relay/transport/UdpTransport.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

#include <enet/enet.h>

#include "platform/relay/transport/DatagramBatch.h"
#include "platform/relay/transport/EventQueue.h"

namespace zovu::relay {
namespace {

using Kind = TransportEvent::Kind;

constexpr size_t kChannelCount = 1;
constexpr uint64_t kUdpAndIpHeaderBytes = 28;

/// Small enough for mobile networks and tunnels, which drop larger datagrams without a word.
constexpr enet_uint32 kMtu = 1200;

/// Room for the datagrams of all clients while the relay is not scheduled.
constexpr int kListenerBufferBytes = 4 * 1024 * 1024;

/// ENet reads this many datagrams at a time. `Poll` does not chase a stream that keeps coming, so that ticks still
/// close.
constexpr enet_uint32 kFullBatch = 256;
constexpr int kMaxBatchesPerPoll = 4;

std::optional<ENetAddress> Resolve(const Endpoint& endpoint) {
    ENetAddress address{.port = endpoint.Port};
    return enet_address_set_host(&address, endpoint.Host.c_str()) == 0 ? std::optional(address) : std::nullopt;
}

/// A name lookup can take seconds and cannot be cancelled, so it gets a thread that nobody waits for.
std::future<std::optional<ENetAddress>> ResolveInBackground(const Endpoint& endpoint) {
    std::packaged_task<std::optional<ENetAddress>()> lookup([endpoint] { return Resolve(endpoint); });
    auto result = lookup.get_future();
    if (ENetAddress numeric; enet_address_set_host_ip(&numeric, endpoint.Host.c_str()) == 0) {
        lookup();
    } else {
        std::thread(std::move(lookup)).detach();
    }
    return result;
}

/// The first word of a datagram of at least two bytes: the receiver's peer id, with flags and a session in its top
/// bits.
enet_uint16 PeerWord(const ENetHost& host) {
    enet_uint16 word = 0;
    std::memcpy(&word, host.receivedData, sizeof word);
    return ENET_NET_TO_HOST_16(word);
}

/// The largest message announced by the fragments in a datagram. ENet drops such fragments without a word and never
/// acknowledges them, so their sender would resend them for ever behind everything else.
enet_uint32 LargestFragmentedMessage(const ENetHost& host) {
    const enet_uint8* read = host.receivedData;
    const enet_uint8* end = read + host.receivedDataLength;
    const enet_uint16 flags = PeerWord(host);
    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return 0;
    read += flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);

    enet_uint32 largest = 0;
    for (ENetProtocol command{}; read + sizeof command.header <= end;) {
        const enet_uint8 number = *read & ENET_PROTOCOL_COMMAND_MASK;
        const size_t size = enet_protocol_command_size(number);
        if (size == 0 || read + size > end) break;
        std::memcpy(&command, read, size);
        read += size;
        switch (number) {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                read += ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                read += ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                read += ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                largest = std::max(largest, ENET_NET_TO_HOST_32(command.sendFragment.totalLength));
                read += ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
                break;
            default: break;
        }
    }
    return largest;
}

class EnetTransport final : public UdpTransport {
public:
    EnetTransport(const ENetAddress* address, size_t maxConnections, int sentCountAllowance)
        : sentCountAllowance_(std::clamp(sentCountAllowance, 1, 12)) {
        [[maybe_unused]] static const int initialised = enet_initialize();
        host_ = enet_host_create(address, maxConnections, kChannelCount, 0, 0);
        if (host_) {
            host_->mtu = kMtu;
            host_->maximumPacketSize = kMaxMessageBytes;
            host_->maximumWaitingData = 2 * kMaxMessageBytes;
            host_->intercept = NoteOversized;
            connections_.resize(host_->peerCount);
        }
    }

    void LimitConnectionsPerAddress(size_t count) {
        if (host_) host_->duplicatePeers = count;
    }

    /// For a listener, whose every pass sends and receives a datagram for each of many connections.
    void BatchDatagrams() {
        if (host_) batch_ = std::make_unique<DatagramBatch>(host_->socket);
    }

    ~EnetTransport() override {
        if (host_) {
            {
                const DatagramBatch::Pass pass(batch_.get());
                enet_host_flush(host_);
            }
            enet_host_destroy(host_);
        }
    }

    ENetHost* Host() const { return host_; }

    void StartDialling(const Endpoint& server) {
        if (host_) {
            lookup_ = ResolveInBackground(server);
        } else {
            events_.Push(Kind::Closed, kDialledConnection);
        }
    }

    std::span<const PolledEvent> PollInPlace() override {
        if (lookup_.valid() && lookup_.wait_for(Time::zero()) == std::future_status::ready) ConnectTo(lookup_.get());
        const DatagramBatch::Pass pass(batch_.get());
        for (int batch = 0; host_ && batch < kMaxBatchesPerPoll; ++batch) {
            if (ReceiveBatch() < kFullBatch) break;
        }
        return events_.Take();
    }

    void Send(ConnectionId id, ByteView message, Delivery delivery) override {
        Connection* found = Find(id);
        if (!found) return;
        Connection& connection = *found;
        if (connection.Backlog > kMaxBacklogBytes) {
            const DatagramBatch::Pass pass(batch_.get());
            enet_peer_disconnect_now(connection.Peer, 0);
            Forget(*connection.Peer);
            return;
        }

        const auto flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
        connection.Backlog += message.size();
        packet->userData = &connection;
        packet->freeCallback = [](ENetPacket* sent) {
            static_cast<Connection*>(sent->userData)->Backlog -= sent->dataLength;
        };
        if (enet_peer_send(connection.Peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
        } else {
            hasUnsent_ = true;
        }
    }

    void Close(ConnectionId id) override {
        if (const Connection* found = Find(id)) {
            enet_peer_disconnect_later(found->Peer, 0);
            hasUnsent_ = true;
        }
    }

    /// Each flush goes through every connection, so it is left out where the last service sent all.
    void Flush() override {
        if (!host_ || !std::exchange(hasUnsent_, false)) return;
        const DatagramBatch::Pass pass(batch_.get());
        enet_host_flush(host_);
    }

    uint16_t Port() const override { return host_->address.port; }

    Traffic TotalTraffic() const override {
        return {.Sent = host_->totalSentData + kUdpAndIpHeaderBytes * host_->totalSentPackets,
                .Received = host_->totalReceivedData + kUdpAndIpHeaderBytes * host_->totalReceivedPackets,
                .SentDatagrams = host_->totalSentPackets,
                .ReceivedDatagrams = host_->totalReceivedPackets};
    }

private:
    /// Outlives its packets: ENet frees them before it reports a peer as gone.
    struct Connection {
        EnetTransport* Owner = nullptr;
        ConnectionId Id = 0;
        ENetPeer* Peer = nullptr;
        size_t Backlog = 0;
        bool HasSentOversized = false;
    };

    /// Sees every datagram before ENet does, and lets ENet handle it as before.
    static int ENET_CALLBACK NoteOversized(ENetHost* host, ENetEvent*) {
        if (host->receivedDataLength < 2 || LargestFragmentedMessage(*host) <= host->maximumPacketSize) return 0;
        const enet_uint16 id = PeerWord(*host) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if (id >= host->peerCount) return 0;
        const ENetPeer& peer = host->peers[id];
        auto* connection = static_cast<Connection*>(peer.data);
        const bool isFromPeer =
            peer.address.host == host->receivedAddress.host && peer.address.port == host->receivedAddress.port;
        if (connection && isFromPeer && !std::exchange(connection->HasSentOversized, true)) {
            connection->Owner->events_.Push(Kind::Oversized, connection->Id);
        }
        return 0;
    }

    void ConnectTo(const std::optional<ENetAddress>& address) {
        ENetPeer* peer = address ? enet_host_connect(host_, &*address, kChannelCount, 0) : nullptr;
        if (peer) {
            Remember(*peer);
        } else {
            events_.Push(Kind::Closed, kDialledConnection);
        }
    }

    /// Returns the number of datagrams read.
    enet_uint32 ReceiveBatch() {
        const enet_uint32 before = host_->totalReceivedPackets;
        enet_host_service(host_, nullptr, 0);
        hasUnsent_ = false;
        for (ENetEvent event; enet_host_check_events(host_, &event) > 0;) Handle(event);
        return host_->totalReceivedPackets - before;
    }

    void Handle(const ENetEvent& event) {
        const auto* connection = static_cast<const Connection*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Configure(*event.peer);
            events_.Push(Kind::Opened, connection ? connection->Id : Remember(*event.peer));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const ENetPacket& packet = *event.packet;
            if (connection) events_.Push(Kind::Received, connection->Id, {packet.data, packet.dataLength});
            enet_packet_destroy(event.packet);
        } else if (connection) {
            Forget(*event.peer);
        }
    }

    void Configure(ENetPeer& peer) const {
        // ENet would otherwise answer jitter by discarding unreliable messages, which are the inputs and the ticks.
        peer.packetThrottleDeceleration = 0;

        // Silence is judged above the transport, which must not give up any sooner.
        const auto patience = static_cast<enet_uint32>(kSilenceTimeout / std::chrono::milliseconds(1));
        enet_peer_timeout(&peer, 1U << sentCountAllowance_, patience * 3 / 2, patience * 3);
    }

    /// An id carries the index of its peer in its low bits, and above them a count of all connections so far, so
    /// that it is never used twice. The dialled connection's comes out as `kDialledConnection`.
    ConnectionId Remember(ENetPeer& peer) {
        const auto index = static_cast<size_t>(&peer - host_->peers);
        const ConnectionId id = (connectionCount_++ << kIndexBits) + index + 1;
        peer.data = &(connections_[index] = {.Owner = this, .Id = id, .Peer = &peer});
        return id;
    }

    Connection* Find(ConnectionId id) {
        const size_t index = (id & ((ConnectionId{1} << kIndexBits) - 1)) - 1;
        return index < connections_.size() && connections_[index].Id == id ? &connections_[index] : nullptr;
    }

    void Forget(ENetPeer& peer) {
        Connection& connection = *static_cast<Connection*>(std::exchange(peer.data, nullptr));
        events_.Push(Kind::Closed, connection.Id);
        connection = {};
    }

    ENetHost* host_ = nullptr;
    std::unique_ptr<DatagramBatch> batch_;  ///< A listener's only.
    int sentCountAllowance_;
    std::future<std::optional<ENetAddress>> lookup_;
    /// ENet numbers its peers in twelve bits.
    static constexpr int kIndexBits = 12;
    static_assert(ENET_PROTOCOL_MAXIMUM_PEER_ID < (1 << kIndexBits));

    /// By the index of their peers, which live as long as the host.
    std::vector<Connection> connections_;
    ConnectionId connectionCount_ = 0;
    EventQueue events_;
    bool hasUnsent_ = false;  ///< Whether a message was queued since the host last sent.
};

}  // namespace

std::unique_ptr<UdpTransport> UdpTransport::Listen(const Endpoint& address, const ListenLimits& limits) {
    if (const auto resolved = Resolve(address)) {
        // ENet numbers its peers in twelve bits, so a process takes no more over UDP.
        const size_t connections = std::min<size_t>(limits.MaxConnections, ENET_PROTOCOL_MAXIMUM_PEER_ID);
        auto transport = std::make_unique<EnetTransport>(&*resolved, connections, DialOptions().SentCountAllowance);
        transport->LimitConnectionsPerAddress(limits.MaxConnectionsPerAddress);
        transport->BatchDatagrams();
        if (transport->Host()) {
            enet_socket_set_option(transport->Host()->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
            return transport;
        }
    }
    throw std::runtime_error("cannot listen for UDP on " + address.ToString());
}

std::unique_ptr<UdpTransport> UdpTransport::Dial(const DialOptions& options) {
    auto transport = std::make_unique<EnetTransport>(nullptr, 1, options.SentCountAllowance);
    transport->StartDialling(options.Server);
    return transport;
}

}  // namespace zovu::relay
