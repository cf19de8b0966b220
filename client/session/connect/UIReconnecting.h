#pragma once

#include "client/session/connect/UIScreen.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// Takes the player back into the remembered room: to the old place if it is still there, else as a newcomer.
class UIReconnecting : public UIScreen {
    Q_OBJECT

public:
    UIReconnecting() : UIScreen(engine::UiLayer::Window) {}

    Q_INVOKABLE void OnDisconnectClicked() { Client().Disconnect(); }

private:
    void OnShowScreen() override { rejoinIterations_ = 0; }

    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(relay::RefusalCode code, std::string_view message) override;
    void OnDisconnected(relay::DisconnectCause cause) override;

    void JoinOrRejoin(bool rejoin);
    engine::Routine RejoinLater();

    int rejoinIterations_ = 0;
};

}  // namespace zovu::client
