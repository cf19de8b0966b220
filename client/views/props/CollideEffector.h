#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Shows a burst wherever the simulation reports a bump.
class CollideEffector : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
