#pragma once

#include "tests/client/support/ClientTest.h"

namespace zovu::client {

/// The whole game, started as `zovu` starts it. A test sets up its preferences, content and services, then boots.
class GameTest : public ClientTest {
protected:
    /// Starts the game and steps it through the loading screen into the menu, for a player who has seen the promo,
    /// the gift and the offer of crystals.
    void Boot();

    /// The same as after an installation.
    void BootFirstTime();

    /// Quits, and boots again with the same saved data.
    void Reboot();

    /// Steps until the loading screen has gone, and expects this scene behind it.
    void AwaitScene(const QString& name);

    /// Boot gives a player who has no calendar yet today's gift as taken, unless a test turns this off.
    bool tookTodaysGift_ = true;
    /// And the first tier of a pass not started yet as claimed, so that the pass does not open by itself either.
    bool tookFirstPassRewards_ = true;
};

}  // namespace zovu::client
