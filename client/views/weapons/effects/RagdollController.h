#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Lets the camera pass through the scenery while the local player tumbles, which would otherwise shake it.
class RagdollController : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
