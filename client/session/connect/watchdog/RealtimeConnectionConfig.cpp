/*
 * Checks the connection settings and picks proxies and regions from their lists.
 */
#include "client/session/connect/watchdog/RealtimeConnectionConfig.h"

#include "platform/engine/core/Random.h"

namespace zovu::client {

using namespace engine;

bool RealtimeConnectionConfig::IsValid() const {
    // The checks run in order and the first fault hides the later ones, so a second may appear
    // once the first is mended.
    const char* fault = ConnectionTimeout <= 0       ? "Connection timeout must be greater than 0"
                        : MaxConnectionAttempts <= 0 ? "Max connection attempts must be greater than 0"
                        : PreferredRegions.empty()   ? "At least one preferred region must be specified"
                                                     : nullptr;
    if (fault) Log::Error("[RealtimeConnectionConfig] {}", fault);
    return !fault;
}

std::string RealtimeConnectionConfig::GetRandomProxy() const {
    return ProxyServers.empty() ? "" : Random::Pick(ProxyServers);
}

// Wraps round the list: with five regions, attempts 0 and 5 both give the first and 6 gives the
// second.
std::string RealtimeConnectionConfig::GetNextRegion(int attempt) const {
    return PreferredRegions.empty() ? "" : PreferredRegions[attempt % PreferredRegions.size()];
}

}  // namespace zovu::client
