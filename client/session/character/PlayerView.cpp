/*
 * Ties a character's view to its player: it looks up the player and the team, forwards that
 * player's jumps as a signal, and gives the local player the camera. Each override also calls its
 * CharacterView counterpart.
 */
#include "client/session/character/PlayerView.h"

#include "client/session/camera/CameraRotation.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/views/SimMath.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

PlayerSlot PlayerView::PlayerRef() const {
    const auto* link = Verified().Find<PlayerLink>(Entity());
    return link ? link->Player : PlayerSlot();
}

Team PlayerView::Team() const {
    const auto* marker = Read<TeamMarker>();
    return marker ? marker->Team : simulation::Team::None;
}

void PlayerView::OnCreate() {
    CharacterView::OnCreate();
    // The slot to match is read once, at creation, so the PlayerLink must already be in the
    // verified frame by then.
    SubscribeWhere(this, &EventPlayerJump::PlayerRef, PlayerRef(), &PlayerView::OnJump);
}

void PlayerView::OnStart() {
    if (IsLocalPlayer()) {
        Object().Require<CameraRotation>().TakeCamera();
        PlayerViewProvider::Instance()->SetPlayer(this);
    }
    CharacterView::OnStart();
}

void PlayerView::OnCharacterRespawn() {
    // Only the local player's camera is turned, to the yaw of the respawn rotation.
    if (const auto* respawn = Verified().Find<RespawnPosition>(Entity()); respawn && IsLocalPlayer()) {
        Object().Require<CameraRotation>().SetYRotation(EulerAngles(ToRotation(respawn->rotation)).y());
    }
    CharacterView::OnCharacterRespawn();
}

}  // namespace zovu::client

#include "moc_PlayerView.cpp"
