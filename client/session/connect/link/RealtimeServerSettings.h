#pragma once

#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/text/Term.h"
#include "platform/relay/client/AppSettings.h"

namespace zovu::relay {

BOOST_DESCRIBE_ENUM(TransportProtocol, Udp, WebSocket)
BOOST_DESCRIBE_STRUCT(AppSettings, (),
                      (AppId, AppVersion, UseNameServer, NameServer, FixedRegion, Server, Port, ProxyServer, Protocol,
                       EnableProtocolFallback))

}  // namespace zovu::relay

namespace zovu::client {

/// Where the game finds its relay, and on what terms it plays there.
struct RealtimeServerSettings : SingletonDataAsset<RealtimeServerSettings> {
    struct RegionInfo {
        engine::Term Name;
        std::string Token;
        ZOVU_RECORD(RegionInfo, Name, Token)
    };

    /// For a change that lasts as long as the application.
    static RealtimeServerSettings& Edit();

    bool CanRejoin() const { return PlayerTtlInSeconds > 0; }
    bool NamesServer() const { return !AppSettings.Server.empty(); }
    /// The version that players must share in order to meet.
    std::string FullAppVersion() const { return AppSettings.AppVersion + ' ' + PrivateAppVersion; }
    /// The HTTP proxies as "host:port", in the order in which they are tried.
    std::vector<std::string> Proxies() const;

    relay::AppSettings AppSettings;
    /// Keeps apart builds that would not stay in step: change it with every change to the simulation.
    std::string PrivateAppVersion;
    std::vector<QString> CustomVersions;
    std::vector<RegionInfo> Regions;
    std::string ProxyHost;

    int PlayerTtlInSeconds = 0;
    int EmptyRoomTtlInSeconds = 0;

    ZOVU_RECORD(RealtimeServerSettings, AppSettings, PrivateAppVersion, CustomVersions, Regions, ProxyHost,
                PlayerTtlInSeconds, EmptyRoomTtlInSeconds)
};

}  // namespace zovu::client
