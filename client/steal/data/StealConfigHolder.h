#pragma once

namespace zovu::simulation {
struct PlunderpopSpawnConfig;
struct PlunderpopsCollectionsConfig;
struct StealRebirthConfig;
struct StealServerConfig;
}  // namespace zovu::simulation

namespace zovu::client {

/// The Steal configs of the running game's map. Without a game, or on a map that lacks one, a lookup says so in the
/// log and gives null.
struct StealConfigHolder {
    static const simulation::PlunderpopSpawnConfig* GetPlunderpopSpawnConfig();
    static const simulation::StealRebirthConfig* GetStealRebirthConfig();
    static const simulation::PlunderpopsCollectionsConfig* GetPlunderpopsCollectionsConfig();
    static const simulation::StealServerConfig* GetStealServerConfig();
};

}  // namespace zovu::client
