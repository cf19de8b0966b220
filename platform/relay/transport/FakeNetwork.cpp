/*
 * Runs connections in memory by putting each event straight into the receiving station's inbox,
 * under an arrival time drawn when it is sent. A poll hands over what is due by the network's
 * clock, so delays pass only as that clock is advanced. The two stations of a connection share one
 * line, and cutting it stops new traffic both ways. Every draw comes from one generator, so a
 * change in the order of calls changes the losses and delays that follow.
 */
#include "platform/relay/transport/FakeNetwork.h"

#include <algorithm>
#include <array>

namespace zovu::relay {
namespace {

using Kind = TransportEvent::Kind;

constexpr size_t kDatagramBytes = 1200;
constexpr Time kMaxResendWait = std::chrono::seconds(2);

}  // namespace

/// A connection between two stations.
struct FakeNetwork::Line {
    struct End {
        Station* Owner = nullptr;
        ConnectionId Id = 0;
        // No later reliable message to this end may arrive before this.
        Time LastReliableArrival{};
    };

    std::array<End, 2> Ends;
    bool IsCut = false;
};

class FakeNetwork::Station final : public Transport {
public:
    explicit Station(FakeNetwork& network) : network_(network) {}

    ~Station() override {
        std::erase_if(network_.listeners_, [this](const auto& entry) { return entry.second == this; });
        // The other station still holds the line, so clearing the owner makes its later sends drop
        // instead of reaching a destroyed inbox. It gets no `Closed`.
        for (const auto& [id, line] : lines_) line->Ends[line->Ends[0].Owner == this ? 0 : 1].Owner = nullptr;
    }

    std::shared_ptr<Line> ConnectTo(Station& listener) {
        auto line = std::make_shared<Line>();
        line->Ends = {Attach(line), listener.Attach(line)};
        // One trip out and one back: a round trip of 100 ms without jitter or loss opens both ends
        // after 50 + 50 ms. As this also counts as the last reliable arrival, reliable messages
        // sent earlier stay behind `Opened`.
        const Time answered = network_.now_ + network_.ReliableDelay(0) + network_.ReliableDelay(0);
        for (Line::End& end : line->Ends) {
            end.LastReliableArrival = answered;
            end.Owner->inbox_.emplace(answered, TransportEvent{Kind::Opened, end.Id});
        }
        return line;
    }

    std::span<const PolledEvent> PollInPlace() override {
        std::vector<TransportEvent> events;
        // Events with equal times come out in the order they were put in, which keeps reliable
        // messages in order.
        while (!inbox_.empty() && inbox_.begin()->first <= network_.now_) {
            events.push_back(std::move(inbox_.extract(inbox_.begin()).mapped()));
        }
        return Present(std::move(events));
    }

    void Send(ConnectionId id, ByteView message, Delivery delivery) override {
        Transmit(id, Kind::Received, message, delivery);
    }

    void Close(ConnectionId id) override {
        Transmit(id, Kind::Closed, {}, Delivery::Reliable);
        // Cut only after `Closed` is on its way, since a cut line takes nothing more. What is
        // already in an inbox still arrives.
        if (const auto entry = lines_.extract(id)) entry.mapped()->IsCut = true;
    }

    void Flush() override {}

private:
    Line::End Attach(const std::shared_ptr<Line>& line) {
        lines_[nextId_] = line;
        return {.Owner = this, .Id = nextId_++};
    }

    void Transmit(ConnectionId id, Kind kind, ByteView message, Delivery delivery) {
        const auto found = lines_.find(id);
        if (found == lines_.end() || found->second->IsCut) return;
        auto& ends = found->second->Ends;
        Line::End& far = ends[ends[0].Owner == this ? 1 : 0];
        // A lost reliable message is not dropped here, but pays for its resends in
        // `ReliableDelay`.
        if (!far.Owner || (delivery == Delivery::Unreliable && network_.IsLost())) return;

        Time arrival = network_.now_;
        if (delivery == Delivery::Reliable) {
            // If the last one arrives at 180 ms and this one would at 150 ms, it is held until 180
            // ms.
            arrival = std::max(far.LastReliableArrival, arrival + network_.ReliableDelay(message.size()));
            far.LastReliableArrival = arrival;
        } else {
            arrival += network_.DatagramDelay();
        }
        far.Owner->inbox_.emplace(arrival, TransportEvent{kind, far.Id, Bytes(message.begin(), message.end())});
    }

    FakeNetwork& network_;
    std::map<ConnectionId, std::shared_ptr<Line>> lines_;
    ConnectionId nextId_ = kDialledConnection;
    std::multimap<Time, TransportEvent> inbox_;
};

FakeNetwork::FakeNetwork(NetworkConditions conditions, uint64_t seed) : conditions_(conditions), random_(seed) {}

Clock FakeNetwork::GetClock() const {
    return [this] { return now_; };
}

std::unique_ptr<Transport> FakeNetwork::Listen(const Endpoint& address, TransportProtocol protocol) {
    auto station = std::make_unique<Station>(*this);
    listeners_[{address.ToString(), protocol}] = station.get();
    return station;
}

Dialer FakeNetwork::GetDialer(int device) {
    return [this, device](const DialOptions& options) -> std::unique_ptr<Transport> {
        auto station = std::make_unique<Station>(*this);
        // Looked up at each dial, so the listener may start after the dialer was made. Without one
        // the station has no line, polls nothing and drops its sends.
        const auto listener = listeners_.find({options.Server.ToString(), options.Protocol});
        if (listener != listeners_.end()) linesByDevice_.emplace(device, station->ConnectTo(*listener->second));
        return station;
    };
}

void FakeNetwork::Cut(int device) {
    while (const auto entry = linesByDevice_.extract(device)) entry.mapped()->IsCut = true;
}

Time FakeNetwork::DatagramDelay() {
    // The factor runs from -1 up to 1: with a round trip of 100 ms, a jitter of 20 ms and a draw
    // of 0.25, the delay is 50 - 10 = 40 ms. A jitter above half the round trip could go below
    // zero, hence the floor.
    const auto jitter = std::chrono::duration_cast<Time>(conditions_.Jitter * (2 * Uniform() - 1));
    return std::max(Time::zero(), conditions_.RoundTrip / 2 + jitter);
}

/// A reliable message is there when its last datagram is. Each loss costs a resend, after a wait that doubles.
Time FakeNetwork::ReliableDelay(size_t size) {
    Time slowest{};
    // An empty message still takes one datagram, and 2500 bytes take three, at 0, 1200 and 2400.
    for (size_t sent = 0; sent <= size; sent += kDatagramBytes) {
        Time delay = DatagramDelay();
        Time wait = conditions_.RoundTrip + 2 * conditions_.Jitter;
        for (; IsLost(); wait = std::min(2 * wait, kMaxResendWait)) delay += wait;
        slowest = std::max(slowest, delay);
    }
    return slowest;
}

bool FakeNetwork::IsLost() {
    return Uniform() < conditions_.Loss;
}

/// From 0 up to 1. The standard distributions differ between libraries, and a seed must mean the same everywhere.
double FakeNetwork::Uniform() {
    // The upper 53 bits are what a double holds exactly, so the result stays below 1 and a loss of
    // 0 loses nothing.
    return static_cast<double>(random_() >> 11) * 0x1p-53;
}

}  // namespace zovu::relay
