/*
 * Builds an ordered list of ways to reach a relay and tries them in turn on one client until it is
 * connected. Each strategy carries its own full copy of the settings, so a failed one leaves
 * nothing behind for the next. Waiting is done by the clock, and the client's state is read only
 * after each wait.
 */
#include "client/session/connect/link/RealtimeConnectionHelper.h"

#include "client/session/connect/link/RealtimeServerSettings.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

// Tried in this order. Each region can take 2 seconds of patience and 1 of pause, so a player
// whose only working region stands last waits for up to 27 seconds on the others.
constexpr const char* kRegions[] = {"tr", "eu", "us", "usw", "asia", "jp", "au", "sa", "in", "kr"};
constexpr std::chrono::milliseconds kPingInterval(2000);

struct Strategy {
    std::string Name;
    relay::AppSettings Settings;
    float Patience = 0;  // seconds that an accepted call gets to connect
    float Pause = 0;     // seconds between its failure and the next strategy
};

// If each call is accepted and none connects, the list takes 5 + 10 * 3 + 3 * 4 + 3 = 50 seconds.
std::vector<Strategy> ListStrategies(const relay::AppSettings& base) {
    const auto with = [&base](std::string region, std::string proxy) {
        return RealtimeConnectionHelper::CreateAppSettings(base, std::move(region), std::move(proxy));
    };
    const std::vector<std::string> proxies = RealtimeServerSettings::Instance().Proxies();

    // Empty strings change nothing, so a FixedRegion that base already names stays in force here.
    std::vector<Strategy> strategies{{"best region selection", with("", ""), 5, 0}};
    for (const std::string region : kRegions) strategies.push_back({"region: " + region, with(region, ""), 2, 1});
    for (const std::string& proxy : proxies) strategies.push_back({"proxy: " + proxy, with("", proxy), 3, 1});
    // Taking front() relies on Proxies() giving at least one entry.
    strategies.push_back({"WebSocket with proxy", with("", proxies.front()), 3, 0});
    // Only this last strategy changes the protocol. The others keep the one in base.
    strategies.back().Settings.Protocol = relay::TransportProtocol::WebSocket;
    return strategies;
}

}  // namespace

// The client, settings and nickname are taken by value, because the caller's own may be gone by
// the time the coroutine resumes.
Task<bool> RealtimeConnectionHelper::ConnectWithFallback(const QObject*, std::shared_ptr<relay::RealtimeClient> client,
                                                         relay::AppSettings settings, std::string nickname) {
    Log::Info("[RealtimeConnectionHelper] Starting connection with fallback strategies...");
    const std::vector<Strategy> strategies = ListStrategies(settings);
    for (const Strategy& strategy : strategies) {
        Log::Info("[RealtimeConnectionHelper] Trying {}", strategy.Name);
        // A refused call skips the patience. An accepted one gets all of it: a connection made
        // after half a second is still noticed only when the wait is over.
        if (TryConnect(*client, strategy.Settings, nickname)) co_await Wait::RealSeconds(strategy.Patience);
        // Also after a refusal, which is what a client gives when the attempt before got through late.
        if (client->IsConnected()) {
            Log::Info("[RealtimeConnectionHelper] Connected using {}", strategy.Name);
            co_return true;
        }
        if (&strategy == &strategies.front()) {
            Log::Info("[RealtimeConnectionHelper] Best region selection failed, trying alternatives...");
        }
        if (strategy.Pause > 0) co_await Wait::RealSeconds(strategy.Pause);
    }
    Log::Error("[RealtimeConnectionHelper] All connection strategies failed");
    co_return false;
}

relay::AppSettings RealtimeConnectionHelper::CreateAppSettings(relay::AppSettings settings, std::string region,
                                                               std::string proxy) {
    if (!region.empty()) settings.FixedRegion = std::move(region);
    if (!proxy.empty()) settings.ProxyServer = std::move(proxy);
    settings.EnableProtocolFallback = true;
    return settings;
}

bool RealtimeConnectionHelper::TryConnect(relay::RealtimeClient& client, const relay::AppSettings& settings,
                                          std::string nickname) {
    Log::Info("[RealtimeConnectionHelper] Attempting connection with settings: Region={}, Proxy={}, Protocol={}",
              settings.FixedRegion, settings.ProxyServer, NameOf(settings.Protocol));
    // An exception counts as a refusal, so that one failing strategy does not end the loop in
    // ConnectWithFallback.
    try {
        client.SetPingInterval(kPingInterval);
        client.SetSentCountAllowance(kSentCountAllowance);
        return client.ConnectUsingSettings(settings, std::move(nickname));
    } catch (const std::exception& error) {
        Log::Warning("[RealtimeConnectionHelper] Connection attempt failed: {}", error.what());
        return false;
    }
}

}  // namespace zovu::client
