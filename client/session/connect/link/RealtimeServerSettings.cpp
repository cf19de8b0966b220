/*
 * Opens the shared settings for changes and derives the proxy addresses from the one host.
 */
#include "client/session/connect/link/RealtimeServerSettings.h"

namespace zovu::client {

RealtimeServerSettings& RealtimeServerSettings::Edit() {
    Instance();
    return engine::App().Get<RealtimeServerSettings>();
}

std::vector<std::string> RealtimeServerSettings::Proxies() const {
    // There are three entries whatever the host is, so callers may take the first without
    // checking.
    return {ProxyHost + ":8080", ProxyHost + ":3128", ProxyHost + ":80"};
}

}  // namespace zovu::client
