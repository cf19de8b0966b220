/*
 * Drives one transport to the relay and turns what it reports into a queue of events. `Exchange`
 * polls, `Handle` and `Receive` sort the results, and `Next` hands out what they queued, one at a
 * time. The public methods take the mutex and the private ones rely on it being held, so a private
 * method must never call a public one: the mutex is not recursive. A failure either redials over
 * WebSocket, unseen by the caller, or drops the transport and queues `Broken`.
 */
#include "platform/relay/client/RelayLink.h"

#include <utility>

namespace zovu::relay {
namespace {

/// How long UDP gets to answer when WebSocket can still be tried.
constexpr Time kFallbackDelay = std::chrono::milliseconds(2500);

constexpr Time kStallThreshold = std::chrono::milliseconds(100);

/// A ping waits this long for a flush to carry it in the same datagram as the inputs.
constexpr Time kPingPatience = std::chrono::milliseconds(50);
// Measured from the last `Pump`, so a main loop that never returns does not hold its connection
// open forever.
constexpr Time kMaxStall = std::chrono::minutes(2);

}  // namespace

void RelayLink::Open(const DialOptions& options, bool mayFallBack) {
    const std::scoped_lock lock(mutex_);
    options_ = options;
    // Only UDP has something to fall back to; an attempt that starts on WebSocket fails for good.
    mayFallBack_ = mayFallBack && options.Protocol == TransportProtocol::Udp;
    events_.clear();
    Dial();
}

// Queues no `Broken`, so the caller must do its own bookkeeping for an end that it asked for.
void RelayLink::Close() {
    const std::scoped_lock lock(mutex_);
    transport_.reset();
    events_.clear();
}

void RelayLink::Send(const ClientMessage& message, Delivery delivery) {
    const std::scoped_lock lock(mutex_);
    // Before `Opened` a message is dropped silently, not kept for later.
    if (transport_ && isOpen_) transport_->Send(kDialledConnection, Encode(message), delivery);
}

void RelayLink::Flush(bool carriesPing) {
    const std::scoped_lock lock(mutex_);
    if (!transport_) return;
    // No lateness is asked for, as a datagram is about to leave anyway. With an interval of 1 s
    // the ping goes from 1000 ms on, while `Exchange` alone waits until 1050 ms.
    if (carriesPing) SendPingIfDue(clock_(), Time::zero());
    transport_->Flush();
}

void RelayLink::Pump() {
    const std::scoped_lock lock(mutex_);
    pumpedAt_ = clock_();
    Exchange();
}

void RelayLink::PumpIfStalled() {
    const std::scoped_lock lock(mutex_);
    const Time stall = clock_() - pumpedAt_;
    // Leaves `pumpedAt_` alone: updating it here would make the stall look ended and extend the
    // two minutes endlessly.
    if (stall >= kStallThreshold && stall <= kMaxStall) Exchange();
}

std::optional<RelayLink::Event> RelayLink::Next() {
    const std::scoped_lock lock(mutex_);
    if (events_.empty()) return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void RelayLink::SetPingInterval(Time interval) {
    const std::scoped_lock lock(mutex_);
    pingInterval_ = interval;
}

Time RelayLink::RoundTrip() const {
    const std::scoped_lock lock(mutex_);
    return latency_.RoundTrip();
}

std::optional<Time> RelayLink::ArrivalOffset() const {
    const std::scoped_lock lock(mutex_);
    return latency_.ArrivalOffset();
}

Tick RelayLink::InputsAcknowledged() const {
    const std::scoped_lock lock(mutex_);
    return inputsAcknowledged_;
}

Time RelayLink::SilentFor() const {
    const std::scoped_lock lock(mutex_);
    return clock_() - heardAt_;
}

TransportProtocol RelayLink::Protocol() const {
    const std::scoped_lock lock(mutex_);
    return options_.Protocol;
}

void RelayLink::Dial() {
    transport_ = dialer_(options_);
    // `pingedAt_` needs no reset, since no ping leaves until a `Welcome` sets it.
    isOpen_ = isWelcome_ = false;
    heardAt_ = clock_();
    latency_ = {};
    inputsAcknowledged_ = 0;
}

void RelayLink::Exchange() {
    if (!transport_) return;
    const Time now = clock_();
    for (const TransportEvent& event : transport_->Poll()) {
        // An earlier event of the same batch may have made `Fail` reset the transport.
        if (transport_) Handle(event, now);
    }

    // Any event handled above has set `heardAt_` to at least `now`, so this fires only after real
    // silence. The short limit ends with `Opened`, which clears `mayFallBack_`.
    if (transport_ && now - heardAt_ >= (mayFallBack_ ? kFallbackDelay : kSilenceTimeout)) {
        Fail(DisconnectCause::ClientTimeout);
    }
    if (transport_ && SendPingIfDue(now, kPingPatience)) transport_->Flush();
}

bool RelayLink::SendPingIfDue(Time now, Time lateness) {
    // Not before the welcome: an unreliable ping could overtake the greeting.
    if (!isWelcome_ || now - pingedAt_ < pingInterval_ + lateness) return false;
    pingedAt_ = now;
    transport_->Send(kDialledConnection, Encode(ClientMessage(message::Ping{now})), Delivery::Unreliable);
    return true;
}

void RelayLink::Handle(const TransportEvent& event, Time now) {
    heardAt_ = now;
    switch (event.What) {
        case TransportEvent::Kind::Opened:
            isOpen_ = true;
            mayFallBack_ = false;
            transport_->Send(kDialledConnection, Encode(ClientMessage(message::Greeting{})), Delivery::Reliable);
            events_.emplace_back(Opened{});
            break;
        case TransportEvent::Kind::Received: Receive(event.Message, now); break;
        case TransportEvent::Kind::Closed: Fail(DisconnectCause::ConnectionLost); break;
        case TransportEvent::Kind::Oversized: Fail(DisconnectCause::BadServerMessage); break;
    }
}

void RelayLink::Receive(ByteView bytes, Time now) {
    try {
        ServerMessage message = DecodeServerMessage(bytes);
        if (const auto* pong = std::get_if<message::Pong>(&message)) {
            latency_.Add(*pong, now);
            inputsAcknowledged_ = pong->InputsUpTo;
            // Pongs are used up here and never reach `Next`.
            return;
        }
        if (std::holds_alternative<message::Welcome>(message)) {
            isWelcome_ = true;
            // Makes the first ping due at once, so that latency is measured early.
            pingedAt_ = now - pingInterval_;
        }
        events_.emplace_back(std::move(message));
    } catch (const ProtocolError&) {
        Fail(DisconnectCause::BadServerMessage);
    }
}

void RelayLink::Fail(DisconnectCause cause) {
    // Clearing the flag allows a single fallback; the next failure is reported.
    if (std::exchange(mayFallBack_, false)) {
        options_.Protocol = TransportProtocol::WebSocket;
        Dial();
        return;
    }
    transport_.reset();
    // If the connection never opened, the given cause gives way to `ServerUnreachable`.
    events_.emplace_back(Broken{isOpen_ ? cause : DisconnectCause::ServerUnreachable});
}

}  // namespace zovu::relay
