#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Tells the simulation who the local player is and what that player brings, and keeps it told of the Steal cash.
/// Offline it brings nothing.
class AddLocalPlayers : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace zovu::client
