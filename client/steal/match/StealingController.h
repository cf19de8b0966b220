#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Takes sprint and attack away from a local thief, and tells the local player what was stolen or sold.
class StealingController : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
