#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// The inside of a base, beside a `Trigger`. What stands on a base can only be used from within one, so nothing is
/// stolen through a wall or the lasers.
class BaseZoneTrigger : public engine::Component {
public:
    /// Whether the local player is in any base.
    static bool IsPlayerInZone();

private:
    void OnCreate() override;
    void HandleVisitor(const engine::SceneObject& visitor, bool isInside);

    bool hasPlayer_ = false;
};

}  // namespace zovu::client
