#pragma once

#include <optional>

#include "client/session/connect/UIScreen.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

struct UIGamePlayer {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Name)
    ZOVU_CELL_FIELD(int, Height)
    ZOVU_CELL_FIELD(bool, IsLocal)
};

/// The connection menu's screen during an online match. It lists the players, highest first, and ends the session
/// when the connection ends.
class UIGame : public UIScreen, public engine::SceneSingleton<UIGame> {
    Q_OBJECT
    ZOVU_LIST(UIGamePlayer, Players)

public:
    /// The last verified frame before the connection broke.
    struct FrameSnapshot {
        relay::Bytes Frame;
        int Number = 0;
        double Timeout = 0;  // in real time
    };

    /// Null unless the last match was lost a moment ago.
    const FrameSnapshot* RecentSnapshot() const;

    /// The relay has put this peer out of the match.
    static void OnPluginDisconnect(std::string_view reason);

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnUpdate() override;

    void OnConnectionEnded(relay::DisconnectCause cause);
    void OnSessionFailed(const QString& reason);
    void HideLoadingTips() const;

    engine::Routine KeepPlayersListed();
    void ListPlayers();

    std::optional<FrameSnapshot> snapshot_;
};

/// In every match scene: has the connection menu, which is there only online, switch to its in-match screen.
class UIGameController : public engine::Component {
    void OnStart() override;
};

}  // namespace zovu::client
