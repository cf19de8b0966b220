/*
 * Loads the game's schema, content and one map into a PeerGame, whose start callback replaces the
 * peer's input with a scripted player that decides from the predicted frame.
 */
#include "tests/online/RealGame.h"

#include "platform/lockstep/frame/assets/SceneMap.h"
#include "simulation/headless/ScriptedPlayer.h"

namespace zovu::relay {
namespace {

void HandToScript(ScriptedPeer& peer) {
    lockstep::SimGame& game = peer.Game();
    // Adding the verified tick gives a peer that starts again later in the match another random
    // sequence: seed 101 at tick 600 yields 701.
    const auto random = lockstep::SimRandom::FromSeed(peer.Content.Config.Seed + peer.VerifiedTick());
    const auto player = std::make_shared<simulation::ScriptedPlayer>(
        game.LocalPlayer(), simulation::MakePlayerScript(game.Verified(), game.LocalPlayer(), random));
    peer.PollInput = [player, &game] {
        const lockstep::PlayerTick tick = player->NextTick(game.Predicted());
        game.SendRecordsOf(tick);
        return tick.Input;
    };
}

}  // namespace

PeerGame LoadRealGame(std::string_view map) {
    const auto assets =
        std::make_shared<lockstep::AssetDatabase>(simulation::GameSchema(), lockstep::DefaultContentFolder());
    return {.Assets = assets, .Config = {.Map = RefTo(assets->LoadMap(map))}, .OnStarted = HandToScript};
}

}  // namespace zovu::relay
