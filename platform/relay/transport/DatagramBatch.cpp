/*
 * Gathers the datagrams that ENet sends and receives on a socket into few `sendmmsg` and
 * `recvmmsg` calls. A `Pass` opens a batch on the current thread; while it lasts, the two ENet
 * functions defined at the end lead calls for that socket to `Queue` and `Receive`, and all others
 * to the library. Queued datagrams leave when the queue is full or the pass ends.
 */
#include "platform/relay/transport/DatagramBatch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <utility>

#include <dlfcn.h>

namespace zovu::relay {
namespace {

/// At most one batch is open on a thread at a time, and only its owner's ENet calls see it.
thread_local DatagramBatch* openBatch = nullptr;
// Always set together with `openBatch`, whose socket it is.
thread_local ENetSocket openSocket = ENET_SOCKET_NULL;

// ENet keeps the host in network byte order but the port in the machine's own, so only the port is
// converted.
sockaddr_in ToSocketAddress(const ENetAddress& address) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = ENET_HOST_TO_NET_16(address.port);
    socketAddress.sin_addr.s_addr = address.host;
    return socketAddress;
}

bool IsRetried(int error) {
    return error == EINTR;
}

}  // namespace

// A null batch makes a pass that does nothing. The batch that was open before is remembered, so
// that passes can be nested.
DatagramBatch::Pass::Pass(DatagramBatch* batch) : batch_(batch), outer_(openBatch) {
    if (!batch_) return;
    openBatch = batch_;
    openSocket = batch_->socket_;
    // That the socket was empty in an earlier pass says nothing about now.
    batch_->isDrained_ = false;
}

DatagramBatch::Pass::~Pass() {
    if (!batch_) return;
    // ENet already counts these datagrams as sent, so they must not wait beyond the pass.
    batch_->Send();
    openBatch = outer_;
    openSocket = outer_ ? outer_->socket_ : ENET_SOCKET_NULL;
}

DatagramBatch* DatagramBatch::OpenOn(ENetSocket socket) {
    return openBatch && socket == openSocket ? openBatch : nullptr;
}

int DatagramBatch::Queue(const ENetAddress& address, const ENetBuffer* buffers, size_t bufferCount) {
    if (queued_.size() >= kMaxQueued) Send();
    // An offset and not a pointer, since `bytes_` may move as it grows. With 1000 bytes waiting,
    // buffers of 8 and 40 bytes make a datagram at offset 1000 of size 48.
    Outgoing& datagram = queued_.emplace_back(Outgoing{.To = ToSocketAddress(address), .Offset = bytes_.size()});
    for (const ENetBuffer& buffer : std::span(buffers, bufferCount)) {
        const auto* data = static_cast<const uint8_t*>(buffer.data);
        bytes_.insert(bytes_.end(), data, data + buffer.dataLength);
    }
    datagram.Size = bytes_.size() - datagram.Offset;
    return static_cast<int>(datagram.Size);
}

void DatagramBatch::Send() {
    if (queued_.empty()) return;
    // Both are sized before the loop, because the headers point into `pieces_`, which must not
    // move afterwards.
    headers_.resize(queued_.size());
    pieces_.resize(queued_.size());
    for (size_t index = 0; index < queued_.size(); ++index) {
        Outgoing& datagram = queued_[index];
        pieces_[index] = {bytes_.data() + datagram.Offset, datagram.Size};
        headers_[index] = {.msg_hdr = {.msg_name = &datagram.To,
                                       .msg_namelen = sizeof datagram.To,
                                       .msg_iov = &pieces_[index],
                                       .msg_iovlen = 1}};
    }
    // A call stops at the first datagram that the socket refuses, which is then lost, as on its own.
    for (size_t sent = 0; sent < headers_.size();) {
        ++calls_.SendCalls;
        const int count = sendmmsg(socket_, headers_.data() + sent, headers_.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && IsRetried(errno)) continue;
        // If 4 of 10 datagrams go out, the next call starts at index 4; should that one fail, it
        // is skipped and the sending goes on at 5.
        sent += count > 0 ? static_cast<size_t>(count) : 1;
    }
    queued_.clear();
    bytes_.clear();
}

int DatagramBatch::Receive(ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
    while (nextReceived_ == receivedCount_) {
        // The last call to the system brought less than a full batch, so ENet is told that nothing
        // waits without asking again. Clearing the flag lets the next call ask the socket.
        if (std::exchange(isDrained_, false)) return 0;
        if (!ReceiveMore()) return errno == EWOULDBLOCK || errno == EAGAIN ? 0 : -1;
    }
    const size_t index = nextReceived_++;
    const Incoming& datagram = received_[index];
    const size_t size = receivedHeaders_[index].msg_len;
    size_t copied = 0;
    for (const ENetBuffer& buffer : std::span(buffers, bufferCount)) {
        // Fills the buffers in turn: 100 bytes into buffers of 60 and 80 become 60 and 40.
        const size_t part = std::min(buffer.dataLength, size - copied);
        std::memcpy(buffer.data, datagram.Data.data() + copied, part);
        copied += part;
    }
    // ENet takes a datagram that fits none of its buffers for an error.
    if (copied < size) return -1;
    if (address) {
        address->host = datagram.From.sin_addr.s_addr;
        address->port = ENET_NET_TO_HOST_16(datagram.From.sin_port);
    }
    return static_cast<int>(size);
}

/// Returns false, with `errno` set, when nothing came.
bool DatagramBatch::ReceiveMore() {
    // The kernel writes name lengths and flags back into the headers, so they are filled in anew
    // for each call.
    for (size_t index = 0; index < kMaxReceived; ++index) {
        receivedPieces_[index] = {received_[index].Data.data(), received_[index].Data.size()};
        receivedHeaders_[index] = {.msg_hdr = {.msg_name = &received_[index].From,
                                               .msg_namelen = sizeof received_[index].From,
                                               .msg_iov = &receivedPieces_[index],
                                               .msg_iovlen = 1}};
    }
    int count = 0;
    do {
        ++calls_.ReceiveCalls;
        count = recvmmsg(socket_, receivedHeaders_.data(), kMaxReceived, MSG_DONTWAIT, nullptr);
    } while (count < 0 && IsRetried(errno));
    nextReceived_ = 0;
    // Reset before `count` is looked at, so that a failed call leaves no old datagrams to be read.
    receivedCount_ = 0;
    // A datagram longer than the buffer is cut short, and is no datagram that ENet would take.
    for (int index = 0; index < count; ++index) {
        if (receivedHeaders_[index].msg_hdr.msg_flags & MSG_TRUNC) continue;
        if (receivedCount_ != static_cast<size_t>(index)) {
            // Closes the gap that a skipped datagram left. If the second of 3 was cut short, the
            // third moves to index 1, and its length must follow, since `Receive` reads both by
            // the same index.
            std::swap(received_[receivedCount_], received_[index]);
            receivedHeaders_[receivedCount_].msg_len = receivedHeaders_[index].msg_len;
        }
        ++receivedCount_;
    }
    // Judged by what the system delivered, before any were skipped. A full batch may mean that
    // more is waiting.
    isDrained_ = count >= 0 && static_cast<size_t>(count) < kMaxReceived;
    // When every datagram was cut short, `Receive` should report that nothing came, and not a
    // failure with a stale `errno`.
    if (count > 0 && receivedCount_ == 0) errno = EWOULDBLOCK;
    return receivedCount_ > 0;
}

}  // namespace zovu::relay

using zovu::relay::DatagramBatch;

// The definitions here come before the library's, so the next ones of these names are its own.

int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, size_t bufferCount) {
    // A send without an address is left to the library, since `Queue` needs one.
    if (DatagramBatch* batch = DatagramBatch::OpenOn(socket); batch && address) {
        return batch->Queue(*address, buffers, bufferCount);
    }
    // Looked up once, on first use. Calling `enet_socket_send` by name here would only come back
    // to this function.
    static auto* const own = reinterpret_cast<decltype(&enet_socket_send)>(dlsym(RTLD_NEXT, "enet_socket_send"));
    return own(socket, address, buffers, bufferCount);
}

int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
    // A receive on any other socket, or outside a pass, goes to the library's function in the same
    // way.
    if (DatagramBatch* batch = DatagramBatch::OpenOn(socket)) return batch->Receive(address, buffers, bufferCount);
    static auto* const own = reinterpret_cast<decltype(&enet_socket_receive)>(dlsym(RTLD_NEXT, "enet_socket_receive"));
    return own(socket, address, buffers, bufferCount);
}
