#pragma once

namespace zovu::engine {

/// Lets content name the colliders and triggers.
void RegisterScene();

}  // namespace zovu::engine
