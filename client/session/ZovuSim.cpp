/*
 * Static shortcuts to the one SimSession, through which views ask for frames, the local player and
 * the map's settings without holding the game. Each call goes back to the session, so what depends
 * on a running game answers null or an empty value while there is none.
 */
#include "client/session/ZovuSim.h"

#include "client/session/SimSession.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace simulation;

SimGame* ZovuSim::Game() {
    return SimSession::Instance().Game();
}

const SimFrame* ZovuSim::Verified() {
    const SimGame* game = Game();
    return game ? &game->Verified() : nullptr;
}

const SimFrame* ZovuSim::Predicted() {
    const SimGame* game = Game();
    return game ? &game->Predicted() : nullptr;
}

const GameInitData& ZovuSim::InitData() {
    return InitDataOf(SimSession::Instance().Map());
}

bool ZovuSim::IsLocalPlayer(PlayerSlot player) {
    // An empty slot has to be ruled out first: without a game GetLocalPlayerRef() returns an empty
    // slot too, and the two would match.
    return player && player == GetLocalPlayerRef();
}

bool ZovuSim::IsLocalPlayer(EntityHandle entity, const SimFrame& frame) {
    const auto* link = frame.Find<PlayerLink>(entity);
    return link && IsLocalPlayer(link->Player);
}

bool ZovuSim::IsLocalPlayer(EntityHandle entity) {
    const SimFrame* frame = Verified();
    return frame && IsLocalPlayer(entity, *frame);
}

PlayerSlot ZovuSim::GetLocalPlayerRef() {
    const SimGame* game = Game();
    return game ? game->LocalPlayer() : PlayerSlot();
}

EntityHandle ZovuSim::LocalCharacter() {
    const PlayerSlot player = GetLocalPlayerRef();
    // A non-empty slot implies a running game, so Verified() is not null here.
    return player ? CharacterOf(*Verified(), player) : EntityHandle{};
}

void WaitForSimAndInitialize(const QObject* owner, std::function<void(SimGame&)> initialize) {
    if (SimGame* game = ZovuSim::Game()) return initialize(*game);
    const auto onStarted = [initialize = std::move(initialize)] {
        if (SimGame* game = ZovuSim::Game()) initialize(*game);
    };
    // With the owner as context object, Qt drops the connection when the owner is destroyed, so
    // `initialize` may capture it.
    QObject::connect(&SimSession::Instance(), &SimSession::OnGameStarted, owner, onStarted, Qt::SingleShotConnection);
}

}  // namespace zovu::client
