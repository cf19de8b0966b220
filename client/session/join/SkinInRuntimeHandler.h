#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Shows every player of the match a skin that was put on through the provider on its object.
class SkinInRuntimeHandler : public engine::Component {
public:
    /// Sends the saved character to the room and to the simulation, whichever of them there is.
    static void SetSkin();

private:
    void OnCreate() override;
};

}  // namespace zovu::client
