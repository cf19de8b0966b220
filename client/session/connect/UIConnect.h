#pragma once

#include "client/session/connect/UIScreen.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// The front door to online play, laid over the main menu: the player's name, and the way back into a
/// match that was left a moment ago.
class UIConnect : public UIScreen {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Username)
    ZOVU_PROPERTY(bool, IsReconnectShown)
    ZOVU_PROPERTY(bool, IsReconnectEnabled)

public:
    /// True throughout the first run of the game on this device.
    static bool IsPlayerFirstLogin();

    /// Goes online in the selected level. `isAuto`: with whoever is there, rather than to meet friends.
    void OnConnectClicked(bool isAuto);
    Q_INVOKABLE void OnReconnectClicked();

    Q_INVOKABLE void RememberUsername() const;
    Q_INVOKABLE void OpenOptions() const;

private:
    void OnCreate() override;
    void OnShowScreen() override;

    std::shared_ptr<relay::RealtimeClient> CreateClient(bool isAuto) const;
    bool TryReconnect() const;
    /// Tells the player once that the cloud has no room, as soon as a dialog can show.
    void TellCloudFull();

    bool hasToldCloudFull_ = false;
    engine::Task<> tellAgain_;
};

}  // namespace zovu::client
