/*
 * Decides which relay address the shared settings carry. OnStart checks the switch and then the
 * language, and only Russian goes on to CheckServerAndConnect, which takes the RU server unseen or
 * probes it first. Each finished path ends in one of the two Apply methods, which overwrite the
 * settings. The game's own client is not connected here.
 */
#include "client/session/connect/link/ServerConnectManager.h"

#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/link/RelayProbe.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kPingLimitSeconds = 2;

/// No server means the name server.
relay::AppSettings AimedAt(std::string server, std::uint16_t port) {
    // Starts from the current settings, so that the app id, version and other fields stay as they
    // are.
    relay::AppSettings settings = RealtimeServerSettings::Instance().AppSettings;
    // Must come before the next line, which moves the server string away.
    settings.UseNameServer = server.empty();
    settings.Server = std::move(server);
    settings.Port = port;
    return settings;
}

}  // namespace

void ServerConnectManager::OnStart() {
    if (!settings_.ChangeServerToRuIfAvailable) {
        Log::Info("[ServerConnectManager] ChangeServer disabled → using default server");
        return ApplyDefaultServer();
    }
    const QString language = Localization::Instance().Current().Code;
    Log::Info("[ServerConnectManager] ChangeServer enabled. Current lang = {}", language);
    if (language != "ru") {
        Log::Info("[ServerConnectManager] Non-RU lang → using default server");
        return ApplyDefaultServer();
    }
    Log::Info("[ServerConnectManager] RU lang detected → checking RU server");
    CheckServerAndConnect();
}

Routine ServerConnectManager::CheckServerAndConnect() {
    Log::Info("[ServerConnectManager] CheckServerAndConnect() started");
    // ForceRU is on by default, and the probe below is then not reached.
    if (settings_.ForceRU) {
        Log::Info("[ServerConnectManager] RU server is force");
        co_return ApplyRuServer();
    }

    // An echo request would need privileges, and would not show that a relay runs there.
    Log::Info("[ServerConnectManager] Pinging {}", settings_.RuServerIp);
    // Until the answer comes, for about two seconds at most, the shared settings keep their
    // earlier server.
    const RelayProbe ping =
        co_await ProbeRelay(this, AimedAt(settings_.RuServerIp, settings_.RuServerPort), kPingLimitSeconds);
    if (ping.Succeeded()) {
        Log::Info("[ServerConnectManager] Ping success → {} ms", ping.Milliseconds);
        Log::Info("[ServerConnectManager] RU server is reachable → selecting RU server");
        ApplyRuServer();
    } else {
        Log::Warning("[ServerConnectManager] Ping failed or timeout");
        Log::Info("[ServerConnectManager] RU server NOT reachable → selecting default server");
        ApplyDefaultServer();
    }
}

void ServerConnectManager::ApplyRuServer() const {
    Log::Info("[ServerConnectManager] Applying RU server settings → {}:{}", settings_.RuServerIp,
              settings_.RuServerPort);
    RealtimeServerSettings::Edit().AppSettings = AimedAt(settings_.RuServerIp, settings_.RuServerPort);
}

void ServerConnectManager::ApplyDefaultServer() {
    Log::Info("[ServerConnectManager] Applying default server settings");
    // Written out even though it is the default: the settings last as long as the application, so
    // an earlier start of the menu may have left the RU server in them. The empty server switches
    // UseNameServer on, and the port becomes 0.
    RealtimeServerSettings::Edit().AppSettings = AimedAt({}, 0);
}

}  // namespace zovu::client
