#pragma once

#include "client/session/connect/UIScreen.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// Waits for the relay, then finds a room of the selected level or creates one.
class UIConnecting : public UIScreen {
    Q_OBJECT

public:
    UIConnecting() : UIScreen(engine::UiLayer::Window) {}

    /// Tries every other way to a relay, for as long as the screen is shown.
    void FallBack(const relay::AppSettings& settings, const std::string& nickname);

    Q_INVOKABLE void OnDisconnectClicked();

private:
    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnJoinRandomFailed(relay::RefusalCode code, std::string_view message) override;
    void OnCreateRoomFailed(relay::RefusalCode code, std::string_view message) override;
    void OnJoinRoomFailed(relay::RefusalCode code, std::string_view message) override;
    void OnLeftRoom() override;
    void OnDisconnected(relay::DisconnectCause cause) override;
    void OnHideScreen() override { fallback_.Stop(); }

    engine::Task<> RunFallback(relay::AppSettings settings, std::string nickname);

    engine::Task<> fallback_;
};

}  // namespace zovu::client
