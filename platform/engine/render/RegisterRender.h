#pragma once

namespace zovu::engine {

/// Lets content name the rendering components, and QML the items of the module Zovu.Render.
void RegisterRender();

}  // namespace zovu::engine
