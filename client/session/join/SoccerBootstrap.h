/*
 * Creates the character creator, without a checkpoint, together with the component and drops it on
 * destruction; the derived modes add nothing to this.
 */
#pragma once

#include "client/session/join/PlayerCharacterCreator.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Starts a mode that has no checkpoints.
class SoccerBootstrap : public engine::Component {
private:
    void OnCreate() override { playerCharacterCreator_.emplace(); }
    void OnDestroy() override { playerCharacterCreator_.reset(); }

    // Optional because constructing the creator already starts the wait for the simulation, which
    // belongs in OnCreate.
    std::optional<PlayerCharacterCreator> playerCharacterCreator_;
};

class FallingFloorBootstrap : public SoccerBootstrap {};
class KingOfTheHillBootstrap : public SoccerBootstrap {};
class StealBootstrap : public SoccerBootstrap {};

}  // namespace zovu::client
