#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "simulation/schema/Globals.h"

namespace zovu::simulation {

struct MatchOptions {
    std::string Map;
    int Seed = 1;
    int Ticks = 3600;
    int Players = kMaxPlayers;
    bool SyncTest = false;
    std::optional<int> RejoinAt;
    SimLogSink Log;
};

struct MatchReport {
    uint64_t Checksum = 0;
    GameState State = GameState::Start;
    size_t SnapshotBytes = 0;
    std::map<std::string, int> Events;  ///< how often each kind was raised, by name
};

/// Plays a headless match under the determinism checks that the options ask for. Throws `Desync` if one fails.
MatchReport RunMatch(AssetDatabase& assets, const MatchOptions& options);

}  // namespace zovu::simulation
