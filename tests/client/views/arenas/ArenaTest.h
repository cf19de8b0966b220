#pragma once

#include "tests/client/support/MatchTest.h"

namespace zovu::client {

/// Matches in the arenas, in which a test moves the pieces so as not to wait for the play to do it.
class ArenaTest : public MatchTest {
protected:
    /// Boots, and starts the level from its card in the menu.
    void PlayFromTheMenu(const QString& map);
    /// Expects the result screen with this title, takes its reward and returns to the menu.
    void LeaveThrough(const QString& title);

    /// Leaves every bot standing where it is.
    void FreezeBots();
    void RunOutTheClock();

    /// Puts the ball, once there is one, into the team's goal, and waits for the score.
    void ScoreAgainst(simulation::Team team);
    /// Stands the local character in a ring, and returns that ring.
    lockstep::EntityHandle EnterARing();
};

}  // namespace zovu::client
