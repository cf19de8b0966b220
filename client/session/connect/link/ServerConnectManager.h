#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Chooses, whenever the menu starts, between the name server and a relay of their own for Russian-speaking players.
class ServerConnectManager : public engine::Component {
public:
    struct Settings {
        bool ChangeServerToRuIfAvailable = true;
        bool ForceRU = true;  // without checking that it answers
        std::string RuServerIp;
        std::uint16_t RuServerPort = 5055;
        ZOVU_RECORD(Settings, ChangeServerToRuIfAvailable, ForceRU, RuServerIp, RuServerPort)
    };

    explicit ServerConnectManager(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnStart() override;

    engine::Routine CheckServerAndConnect();
    void ApplyRuServer() const;
    static void ApplyDefaultServer();

    Settings settings_;
};

}  // namespace zovu::client
