/*
 * Holds what the transports share: reading and writing addresses, choosing a transport for a dial,
 * and two ways between owned events and views of them. `Poll` copies the views of `PollInPlace`,
 * so its result outlasts the next poll. `Present` goes the other way and keeps whole events so
 * that views can point into them.
 */
#include "platform/relay/transport/Transport.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/relay/transport/UdpTransport.h"
#include "platform/relay/transport/WebSocketTransport.h"

namespace zovu::relay {

std::string_view NameOf(TransportProtocol protocol) {
    return protocol == TransportProtocol::Udp ? "Udp" : "WebSocket";
}

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    // The last colon splits, so "::1:7000" gives the host "::1".
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    Endpoint endpoint{.Host = std::string(text.substr(0, colon))};
    const char* end = text.data() + text.size();
    // An empty port, "70000" and "80x" all fail: no digits, too large for 16 bits, and text left
    // over.
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, endpoint.Port);
    if (error != std::errc() || stop != end || endpoint.Port == 0) return std::nullopt;
    return endpoint;
}

std::string Endpoint::ToString() const {
    return fmt::format("{}:{}", Host, Port);
}

std::vector<TransportEvent> Transport::Poll() {
    std::vector<TransportEvent> events;
    for (const PolledEvent& event : PollInPlace()) {
        events.push_back({event.What, event.Connection, Bytes(event.Message.begin(), event.Message.end())});
    }
    return events;
}

std::span<const PolledEvent> Transport::Present(std::vector<TransportEvent> events) {
    // Stored before the views are built, since they point into these messages.
    presented_ = std::move(events);
    views_.clear();
    for (const TransportEvent& event : presented_) views_.push_back({event.What, event.Connection, event.Message});
    return views_;
}

std::unique_ptr<Transport> DialNetwork(const DialOptions& options) {
    if (options.Protocol == TransportProtocol::Udp) return UdpTransport::Dial(options);
    return WebSocketTransport::Dial(options);
}

}  // namespace zovu::relay
