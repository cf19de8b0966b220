#pragma once

#include <limits>

#include "platform/engine/render/components/Camera.h"

namespace zovu::client {

/// Metres from the main camera; endless without one.
inline float CameraDistance(const engine::SceneObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->Object().Position().distanceToPoint(object.Position())
                  : std::numeric_limits<float>::infinity();
}

}  // namespace zovu::client
