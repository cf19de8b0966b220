#pragma once

#include <functional>

#include "platform/lockstep/session/SimGame.h"

class QObject;

namespace zovu::simulation {
struct GameInitData;
}

namespace zovu::client {

/// What views ask of the running game. Without one, which is so until a match scene's first update, there are no
/// frames, nobody is local and nothing is sent.
struct ZovuSim {
    static lockstep::SimGame* Game();
    static const lockstep::SimFrame* Verified();
    static const lockstep::SimFrame* Predicted();
    /// The map's settings. Within a match scene they are there from the start.
    static const simulation::GameInitData& InitData();

    static bool IsLocalPlayer(lockstep::PlayerSlot player);
    /// Whether the local player steers the entity: in this frame, or else in the verified one.
    static bool IsLocalPlayer(lockstep::EntityHandle entity, const lockstep::SimFrame& frame);
    static bool IsLocalPlayer(lockstep::EntityHandle entity);
    static lockstep::PlayerSlot GetLocalPlayerRef();
    /// In the verified frame; none until it has spawned.
    static lockstep::EntityHandle LocalCharacter();

    /// Returns whether the command is on its way.
    template <std::derived_from<lockstep::SimCommand> Command>
    static bool Send(const Command& command) {
        lockstep::SimGame* game = Game();
        return game && game->LocalPlayer() && game->SendCommand(command);
    }
};

/// Calls `initialize` once, as soon as the game runs, unless the owner has died by then.
void WaitForSimAndInitialize(const QObject* owner, std::function<void(lockstep::SimGame&)> initialize);

}  // namespace zovu::client
