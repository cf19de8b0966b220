#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::lockstep {

/// Creates the map's entities at set-up, in the order of their nodes.
class SceneEntitiesSystem final : public SignalsOnlySystem {
public:
    void OnInit(SimFrame& frame) override;
};

}  // namespace zovu::lockstep
