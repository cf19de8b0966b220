/*
 * Runs a simulation in which scripts supply the input. The frame is initialized before anyone
 * joins, because the choice of a script reads the game mode from it. On each tick all the scripts
 * answer to the same frame, and only then does it advance.
 */
#include "simulation/headless/HeadlessMatch.h"

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/PhysicsQueries.h"

namespace zovu::simulation {

HeadlessMatch::HeadlessMatch(AssetDatabase& assets, std::string_view map, int seed, int playerCount, SimLogSink log)
    : simulation_(assets, {.Seed = seed, .Map = RefTo(assets.LoadMap(map))}, std::move(log)),
      frame_(simulation_),
      seeds_(SimRandom::FromSeed(~seed)) {
    simulation_.Initialize(frame_);
    for (int index = 0; index < playerCount; ++index) Join(PlayerSlot(index));
}

void HeadlessMatch::Join(PlayerSlot player, std::unique_ptr<PlayerScript> script) {
    // A seed is drawn only for a default script, so passing one in leaves the later seeds
    // unshifted.
    if (!script) script = MakePlayerScript(frame_, player, SimRandom::FromSeed(seeds_.NextBits()));
    players_.at(player.Index()).emplace(player, std::move(script));
}

const TickInput& HeadlessMatch::Step() {
    // What the scripts' rays see must not depend on which frame was stepped last.
    RefreshColliders(frame_);
    for (int index = 0; index < kMaxPlayers; ++index) {
        input_.Players[index] = players_[index] ? players_[index]->NextTick(frame_) : PlayerTick{};
    }
    // Cleared before the step and not after it, so that the caller can still read this tick's
    // events.
    Events().Clear();
    simulation_.Step(frame_, input_);
    return input_;
}

}  // namespace zovu::simulation
