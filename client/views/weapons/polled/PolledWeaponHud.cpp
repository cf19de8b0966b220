/*
 * Finds the local player's character in the predicted frame on each update and passes both to
 * Draw. Nothing is drawn until there is a frame, a local player and a character.
 */
#include "client/views/weapons/polled/PolledWeaponHud.h"

#include "client/session/ZovuSim.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/TypeName.h"
#include "simulation/match/Characters.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void PolledWeaponHud::OnStart() {
    WaitForSimAndInitialize(this, [this](SimGame& game) {
        if (!game.LocalPlayer()) return;
        Log::Info("{} initialized for local player: {}", TypeName(typeid(*this)), ZovuSim::GetLocalPlayerRef().Index());
    });
}

void PolledWeaponHud::OnUpdate() {
    const SimFrame* frame = ZovuSim::Predicted();
    if (!frame || !ZovuSim::GetLocalPlayerRef()) return;
    // The handle is kept between frames and looked up again once its entity no longer exists, as
    // after a respawn. A failed lookup is retried on the next update.
    if (!frame->Exists(character_)) character_ = CharacterOf(*frame, ZovuSim::GetLocalPlayerRef());
    if (character_) Draw(*frame, character_);
}

}  // namespace zovu::client

#include "moc_PolledWeaponHud.cpp"
