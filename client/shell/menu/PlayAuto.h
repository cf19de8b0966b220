#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Quick play: straight into the featured level, through the `LevelManager` on its object.
class PlayAuto : public engine::Component {
public:
    void PlayAutoClick();
};

}  // namespace zovu::client
