#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Plays an effect wherever a character, anybody's, takes a new respawn position.
class RespawnPositionParticleSpawner : public engine::Component {
    void OnCreate() override;
};

}  // namespace zovu::client
