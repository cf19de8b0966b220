#pragma once

#include "client/session/join/PlayerCharacterCreator.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Starts a race, always from the grid: its checkpoints serve respawns only, and are never saved.
class RacingBootstrap final : public engine::Component {
    void OnCreate() override;
    void OnDestroy() override { playerCharacterCreator_.reset(); }

    std::optional<PlayerCharacterCreator> playerCharacterCreator_;
};

}  // namespace zovu::client
