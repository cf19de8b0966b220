#pragma once

#include <list>

#include "tests/client/support/MatchTest.h"
#include "tests/online/FakeRelay.h"
#include "tests/online/ScriptedPeer.h"

namespace zovu::client {

/// A base of its own, so that the network outlives the application.
struct OnlineWorld {
    OnlineWorld();

    /// It serves "eu" and "us", 40 ms away, and runs one frame with each of the game's. The game is device 0.
    relay::FakeRelay relay_;
    std::list<relay::ScriptedPeer> opponents_;
};

/// The real game on a fake network with the real relay: it goes online through its menu, as a player would, and meets
/// scripted peers there. The frame is shared with them, so `Teleport` and writing to `Frame()` would be a desync.
class OnlineTest : protected OnlineWorld, public MatchTest {
protected:
    OnlineTest();

    /// Like a crash: the relay is not told.
    void RestartApplication() override;

    /// Boots unless the game runs already, and asks for the level as the friends list does.
    void Connect(const QString& map);
    /// The same, and returns once the local character is there and the match is running.
    void JoinMatch(const QString& map);
    /// For whatever other way into a match was taken.
    void AwaitMatch();
    /// Through the settings window; returns in the menu.
    void LeaveMatch();

    /// A peer that plays the map's usual script in the first room that it finds, or else starts a match there. It is
    /// playing when this returns, and is device 1 of the network, the next one 2, and so on.
    relay::ScriptedPeer& AddPeer(const QString& map, const std::string& name = "Rival");
    /// The settings with which a client meets the game.
    static relay::AppSettings GameSettings();

    /// Steps until the item is on screen, and ends the test if it does not come.
    void AwaitShown(const QString& name, double maxSeconds = 15);

private:
    void Plug();
};

}  // namespace zovu::client
