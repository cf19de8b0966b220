#pragma once

#include <QPointer>

#include "client/session/character/PlayerView.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Where a match finds the local player's view, and hears of it without knowing when it is made. It reports the
/// player ready once there is a view and the intro is over.
class PlayerViewProvider : public engine::Component, public engine::SceneSingleton<PlayerViewProvider> {
    Q_OBJECT

public:
    /// Null until the character has spawned.
    PlayerView* GetPlayerView() const { return playerView_; }
    void SetPlayer(PlayerView* view);

signals:
    /// Once in a scene.
    void OnPlayerInstantiated();
    void OnPlayerViewChanged(zovu::client::PlayerView* view);
    void OnDeath();
    void OnFinish();
    void OnJump();

private:
    void OnCreate() override;
    void TrySendReady();

    QPointer<PlayerView> playerView_;
    bool isPlayerInstantiated_ = false;
    bool isIntroOver_ = false;
    bool isReadySent_ = false;
};

}  // namespace zovu::client
