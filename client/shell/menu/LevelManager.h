#pragma once

#include "client/views/levels/LevelAssetMapping.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Starts the levels that the menu offers, on this device or online.
class LevelManager : public engine::Component {
    Q_OBJECT

public:
    struct Settings {
        QString DefaultLevelSceneName;
        ZOVU_RECORD(Settings, DefaultLevelSceneName)
    };

    explicit LevelManager(Settings settings) : settings_(std::move(settings)) {}

    std::optional<LevelAssetMapping> DefaultMapping() const;

    /// Plays the selected level online. `isAuto`: with whoever is there, rather than through a room with friends.
    void ConnectToOnline(bool isAuto) { emit OnOnlineRequested(isAuto); }
    void ConnectToOffline(const LevelAssetMapping& mapping);

signals:
    /// For the connection menu.
    void OnOnlineRequested(bool isAuto);

private:
    void OnCreate() override;

    Settings settings_;
};

}  // namespace zovu::client
