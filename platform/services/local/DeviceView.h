#pragma once

#include "platform/engine/scene/World.h"

namespace zovu::services {

/// Shows a view that belongs to the device, and so outlasts the game's scenes. Destroy its object to close it.
template <class T>
T& ShowDeviceView() {
    return engine::App().GetWorld().PersistentScene().CreateChild("Device").Add<T>();
}

}  // namespace zovu::services
