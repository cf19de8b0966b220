#pragma once

#include "platform/relay/server/RelayServer.h"
#include "platform/relay/transport/FakeNetwork.h"

namespace zovu::relay {

/// A relay at the default address of a fake network, and the frame loop of whoever plays on it.
class FakeRelay {
public:
    explicit FakeRelay(NetworkConditions conditions = {}, uint64_t seed = 1, RelaySettings settings = {});

    void RunFrame();
    void Run(Time duration);
    /// Returns whether the condition came true within the limit.
    bool RunUntil(const std::function<bool()>& condition, Time limit = std::chrono::seconds(30));

    /// A connection from the device that sends these messages as they stand, as a hostile client can.
    std::unique_ptr<Transport> DialByHand(int device, const std::vector<ClientMessage>& messages);

    FakeNetwork Network;
    std::optional<RelayServer> Server;
    std::vector<std::string> Log;
    /// Called in turn, 60 times a second.
    std::vector<std::function<void()>> FrameLoops;
};

}  // namespace zovu::relay
