#pragma once

#include <map>
#include <random>

#include "platform/relay/transport/Transport.h"

namespace zovu::relay {

struct NetworkConditions {
    Time RoundTrip{};
    Time Jitter{};    ///< Each datagram is early or late by up to this much, which also reorders them.
    double Loss = 0;  ///< The share of datagrams lost, in each direction.
};

/// A network and a clock in memory, on which the real relay and real clients run. The seed decides every loss and
/// delay. It serves one thread, and must outlive its transports.
class FakeNetwork {
public:
    explicit FakeNetwork(NetworkConditions conditions = {}, uint64_t seed = 1);

    Time Now() const { return now_; }
    Clock GetClock() const;
    void Advance(Time step) { now_ += step; }
    void SetConditions(NetworkConditions conditions) { conditions_ = conditions; }

    std::unique_ptr<Transport> Listen(const Endpoint& address, TransportProtocol protocol = TransportProtocol::Udp);

    /// Dials from the given device. Where nobody listens, nobody answers.
    Dialer GetDialer(int device = 0);

    /// The device's present connections fall silent for good, with no word to either end. It may dial again.
    void Cut(int device);

private:
    class Station;
    struct Line;

    Time DatagramDelay();
    Time ReliableDelay(size_t size);
    bool IsLost();
    double Uniform();

    NetworkConditions conditions_;
    std::mt19937_64 random_;
    Time now_{};
    std::map<std::pair<std::string, TransportProtocol>, Station*> listeners_;
    std::multimap<int, std::shared_ptr<Line>> linesByDevice_;
};

}  // namespace zovu::relay
