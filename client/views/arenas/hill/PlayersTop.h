#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// One row of the leaderboard.
struct PlaceView {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Place)
    ZOVU_CELL_FIELD(int, Points)
    ZOVU_CELL_FIELD(QString, NickName)
    ZOVU_CELL_FIELD(bool, IsOwn)
};

/// The leaderboard of King of the Hill, shown from the start of the match: the best three, then the local player.
class PlayersTop : public engine::View {
    Q_OBJECT
    ZOVU_LIST(PlaceView, Places)
    ZOVU_PROPERTY(int, PointsToWin)

public:
    void Show();
    void UpdateView();

private:
    void OnCreate() override;
};

}  // namespace zovu::client
