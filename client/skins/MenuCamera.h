#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Turns the camera below it so that what it would show in the middle stands left of the menu's buttons, whatever the
/// shape of the screen. Its object is at the camera's place.
class MenuCamera : public engine::Component {
private:
    void OnLateUpdate() override;
};

}  // namespace zovu::client
