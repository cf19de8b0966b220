#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The score of both teams, and which of them is the local player's.
class SoccerPointsView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(int, BlueTeamScore)
    ZOVU_PROPERTY(int, RedTeamScore)
    ZOVU_PROPERTY(bool, PlaysForBlue)
    ZOVU_PROPERTY(bool, PlaysForRed)

private:
    void OnCreate() override;

    void ShowScore(uint32_t blue, uint32_t red);
    void ShowOwnTeam();
};

}  // namespace zovu::client
