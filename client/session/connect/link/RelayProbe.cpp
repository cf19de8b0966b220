/*
 * Finds out whether a relay answers by connecting a separate client and servicing it frame by
 * frame until it connects, fails or runs out of time. The menu's shared client is not involved.
 */
#include "client/session/connect/link/RelayProbe.h"

#include "client/session/connect/link/RealtimeNetwork.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

Task<RelayProbe> ProbeRelay(const QObject*, relay::AppSettings settings, float limitSeconds) {
    constexpr RelayProbe kUnreachable{.Failure = relay::DisconnectCause::ServerUnreachable};

    const auto client = RealtimeNetwork::Instance().CreateClient();
    if (!client->ConnectUsingSettings(settings, {})) co_return kUnreachable;

    for (const double start = Time::RealNow(); Time::RealNow() - start < limitSeconds;) {
        // The time is taken once a frame, so at 60 frames a second the result is only exact to
        // about 17 ms.
        co_await Wait::NextFrame();
        client->Service();
        if (client->State() == relay::ClientState::Disconnected) co_return {.Failure = client->DisconnectedCause()};
        if (client->IsConnected()) co_return {.Milliseconds = static_cast<int>((Time::RealNow() - start) * 1000)};
    }
    co_return kUnreachable;
}

}  // namespace zovu::client
