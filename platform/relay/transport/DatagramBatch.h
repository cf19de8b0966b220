#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zovu::relay {

/// The datagrams of one pass over a busy UDP socket, sent with one system call and received many to a call, since the
/// calls cost more than the bytes. ENet sends and receives through `enet_socket_send` and `enet_socket_receive`, which
/// this file defines in place of the library's own: on a socket whose batch is open on the calling thread they go
/// through the batch, and on any other to the library's as before. The datagrams on the wire stay the same.
class DatagramBatch {
public:
    explicit DatagramBatch(ENetSocket socket) : socket_(socket) {}
    ~DatagramBatch() { Send(); }

    DatagramBatch(const DatagramBatch&) = delete;
    DatagramBatch& operator=(const DatagramBatch&) = delete;

    /// Opens the batch on this thread while it lives, and then sends what was queued.
    class Pass {
    public:
        explicit Pass(DatagramBatch* batch);
        ~Pass();

        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        DatagramBatch* batch_;
        DatagramBatch* outer_;
    };

    /// The open batch of the socket, if any.
    static DatagramBatch* OpenOn(ENetSocket socket);

    /// Like `enet_socket_send`: returns the bytes taken. A datagram that the socket refuses later is lost, as one
    /// refused at once would be.
    int Queue(const ENetAddress& address, const ENetBuffer* buffers, size_t bufferCount);

    /// Like `enet_socket_receive`: the next datagram that has come, 0 if there is none, and below 0 on an error of the
    /// socket.
    int Receive(ENetAddress* address, ENetBuffer* buffers, size_t bufferCount);

    /// Puts what is queued on the wire.
    void Send();

    struct Counts {
        uint64_t SendCalls = 0;
        uint64_t ReceiveCalls = 0;
    };
    Counts SystemCalls() const { return calls_; }

private:
    /// As many as one call takes; a pass that sends more sends them in several.
    static constexpr size_t kMaxQueued = 1024;
    static constexpr size_t kMaxReceived = 64;

    struct Outgoing {
        sockaddr_in To{};
        size_t Offset = 0;  ///< Into `bytes_`, which may move while it grows.
        size_t Size = 0;
    };

    struct Incoming {
        sockaddr_in From{};
        std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> Data;
    };

    bool ReceiveMore();

    ENetSocket socket_;
    std::vector<Outgoing> queued_;
    std::vector<uint8_t> bytes_;
    std::vector<mmsghdr> headers_;
    std::vector<iovec> pieces_;

    std::vector<Incoming> received_ = std::vector<Incoming>(kMaxReceived);
    std::array<mmsghdr, kMaxReceived> receivedHeaders_{};
    std::array<iovec, kMaxReceived> receivedPieces_{};
    size_t receivedCount_ = 0;
    size_t nextReceived_ = 0;
    /// A call in this pass found fewer than it could take, so what has come since waits for the next pass.
    bool isDrained_ = false;
    Counts calls_;
};

}  // namespace zovu::relay
