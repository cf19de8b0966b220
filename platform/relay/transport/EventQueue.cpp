#include "platform/relay/transport/EventQueue.h"

#include <utility>

namespace zovu::relay {

void EventQueue::Push(TransportEvent::Kind what, ConnectionId connection, ByteView message) {
    pending_.push_back({what, connection, pendingBytes_.size(), message.size()});
    Append(pendingBytes_, message);
}

std::span<const PolledEvent> EventQueue::Take() {
    // The bytes of the last take are no longer shown, and hold the next poll's.
    std::swap(takenBytes_, pendingBytes_);
    if (pendingBytes_.capacity() > kMaxKeptBytes) Bytes().swap(pendingBytes_);
    pendingBytes_.clear();

    taken_.clear();
    const ByteView bytes(takenBytes_);
    for (const Pending& each : pending_)
        taken_.push_back({each.What, each.Connection, bytes.subspan(each.Offset, each.Size)});
    pending_.clear();
    return taken_;
}

}  // namespace zovu::relay
