#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Books the local player's rebirths in the progress store.
class StealPlayer : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
