#pragma once

#include <optional>

#include "simulation/headless/ScriptedPlayer.h"

namespace zovu::simulation {

/// A match of scripted players with no network and no clock. The same seed plays the same match.
class HeadlessMatch {
public:
    /// The first `playerCount` slots join on the first tick. Throws `ContentError` for a map that does not load.
    HeadlessMatch(AssetDatabase& assets, std::string_view map, int seed, int playerCount, SimLogSink log = {});

    /// Without a script the player gets the map's usual one.
    void Join(PlayerSlot player, std::unique_ptr<PlayerScript> script = nullptr);
    void Leave(PlayerSlot player) { players_[player.Index()].reset(); }

    /// Plays one tick and returns what the players did in it.
    const TickInput& Step();

    SimFrame& Frame() { return frame_; }
    /// Those of the last tick.
    EventQueue& Events() { return simulation_.Events(); }

private:
    Simulation simulation_;
    SimFrame frame_;
    SimRandom seeds_;
    std::array<std::optional<ScriptedPlayer>, kMaxPlayers> players_;
    TickInput input_;
};

}  // namespace zovu::simulation
