#pragma once

#include <mutex>

#include "platform/relay/client/LatencyMeter.h"
#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

/// A client's connection to one relay: it dials, falls back to WebSocket, pings, and notices silence. Any thread may
/// call it, so that a keep-alive thread can stand in for a stalled main loop.
class RelayLink {
public:
    struct Opened {};
    struct Broken {
        DisconnectCause Cause = DisconnectCause::None;
    };
    using Event = std::variant<Opened, Broken, ServerMessage>;

    RelayLink(Dialer dialer, Clock clock) : dialer_(std::move(dialer)), clock_(std::move(clock)) {}

    /// Abandons the present connection, with all that it has not yet delivered, and dials.
    void Open(const DialOptions& options, bool mayFallBack);

    /// Sends what is queued and hangs up.
    void Close();

    void Send(const ClientMessage& message, Delivery delivery = Delivery::Reliable);
    /// A flush that carries inputs may carry a ping that is due as well, in the same datagram.
    void Flush(bool carriesPing = false);

    /// Receives, acknowledges and pings. What arrives waits for `Next`.
    void Pump();

    /// Pumps in place of a main loop that has stalled, unless that was so long ago that it is not coming back.
    void PumpIfStalled();

    std::optional<Event> Next();

    void SetPingInterval(Time interval);
    Time RoundTrip() const;
    std::optional<Time> ArrivalOffset() const;
    /// The latest tick up to which the relay last said that it had every input of this client's seat.
    Tick InputsAcknowledged() const;
    Time SilentFor() const;
    TransportProtocol Protocol() const;

private:
    void Dial();
    void Exchange();
    /// Returns whether it sent one. A ping that is due goes with the next flush, or on its own once this late.
    bool SendPingIfDue(Time now, Time lateness);
    void Handle(const TransportEvent& event, Time now);
    void Receive(ByteView bytes, Time now);
    void Fail(DisconnectCause cause);

    const Dialer dialer_;
    const Clock clock_;
    mutable std::mutex mutex_;
    DialOptions options_;
    bool mayFallBack_ = false;
    std::unique_ptr<Transport> transport_;
    bool isOpen_ = false;
    bool isWelcome_ = false;
    std::deque<Event> events_;
    Time heardAt_{};
    Time pumpedAt_{};
    Time pingedAt_{};
    Time pingInterval_{};
    LatencyMeter latency_;
    Tick inputsAcknowledged_ = 0;
};

}  // namespace zovu::relay
