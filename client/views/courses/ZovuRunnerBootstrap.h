#pragma once

#include "client/session/join/PlayerCharacterCreator.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Starts a course from its save: the checkpoints, the skin on offer, and the character at the last checkpoint reached.
class ZovuRunnerBootstrap : public engine::Component {
    void OnCreate() override;
    void OnDestroy() override { playerCharacterCreator_.reset(); }

    std::optional<PlayerCharacterCreator> playerCharacterCreator_;
};

}  // namespace zovu::client
