#pragma once

#include <memory>

#include "platform/engine/core/Application.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::client {

/// The network that the game's clients dial on: the real one, unless the application was given another.
struct RealtimeNetwork : engine::Singleton<RealtimeNetwork> {
    std::shared_ptr<relay::RealtimeClient> CreateClient() const {
        return std::make_shared<relay::RealtimeClient>(Dialer, Clock);
    }

    relay::Dialer Dialer = relay::DialNetwork;
    relay::Clock Clock = relay::SteadyTime;
    /// Whether a keep-alive thread may use the two above.
    bool ServesThreads = true;
};

}  // namespace zovu::client
