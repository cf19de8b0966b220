#pragma once

#include <vector>

#include "client/session/connect/UIScreen.h"
#include "client/views/levels/LevelAssetMapping.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

struct UIRoomPlayer {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Name)
    ZOVU_CELL_FIELD(bool, IsMaster)
};

/// The room before its match. The master counts down and calls the start, and every peer then starts its session;
/// whoever enters a room that has started does so at once.
class UIRoom : public UIScreen {
    Q_OBJECT
    ZOVU_PROPERTY(QString, RoomName)
    ZOVU_PROPERTY(QString, Region)
    ZOVU_PROPERTY(bool, IsMaster)
    ZOVU_PROPERTY(bool, IsAuto)
    ZOVU_PROPERTY(bool, HidesOnStart)
    ZOVU_PROPERTY(int, CurrentTimer)
    ZOVU_PROPERTY(int, PlayerCount)
    ZOVU_PROPERTY(int, MaxPlayers)
    ZOVU_PROPERTY(QVariantList, MapOptions)
    ZOVU_PROPERTY(int, MapIndex)
    ZOVU_PROPERTY(engine::Term, MapTitle)
    ZOVU_PROPERTY(QString, MapImage)
    ZOVU_LIST(UIRoomPlayer, Players)

public:
    struct Settings {
        int StartTimer = 1;  // seconds; the first passes at once, since others can join the running match
        bool Spectate = false;
        ZOVU_RECORD(Settings, StartTimer, Spectate)
    };

    explicit UIRoom(Settings settings) : UIScreen(engine::UiLayer::Window), settings_(settings) {}

    Q_INVOKABLE void OnStartClicked();
    Q_INVOKABLE void OnDisconnectClicked() { Leave("disconnected_clicked"); }
    Q_INVOKABLE void OnPlayerCountChanged(int index);
    Q_INVOKABLE void OnHideRoomOnStartChanged(bool hides);
    Q_INVOKABLE void OnMapSelectionChanged(int index);

    /// Set before the screen is shown: the session then resumes from the frame that was kept at the drop.
    bool IsRejoining = false;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnHideScreen() override;

    void OnEvent(const relay::RoomEvent& event) override;
    void OnPlayerEnteredRoom(const relay::PlayerInfo& player) override;
    void OnPlayerLeftRoom(const relay::PlayerInfo&) override { UpdateUI(); }
    void OnPlayerPropertiesUpdate(const relay::PlayerInfo& player, const relay::Properties& changes) override;
    void OnRoomPropertiesUpdate(const relay::Properties&) override;
    void OnMasterClientSwitched(const relay::PlayerInfo& master) override;
    void OnDisconnected(relay::DisconnectCause cause) override;

    void OnFocusLost();
    void OnConnectionEnded(relay::DisconnectCause cause);
    void Leave(const QString& analyticsEvent);

    void UpdateUI();
    engine::Routine CountDown();
    /// Returns whether the start has been called.
    bool TimerTick();

    bool HasStarted() const;
    const LevelAssetMapping* RoomLevel() const;
    void MarkStarted();
    void StartGame();
    void StartSimGame(const MapInfo& map);

    Settings settings_;
    std::vector<LevelAssetMapping> levels_;
};

}  // namespace zovu::client
