#pragma once

// The one place that knows every feature. The game and its end-to-end tests both start here, once they have made an
// application and given it a window and its services.
namespace zovu::client {

/// Lets scenes and prefabs name the components of every feature.
void RegisterFeatures();

/// Runs the start-up hooks and loads the first scene, which leads to the menu. Call RegisterFeatures first.
void StartGame();

}  // namespace zovu::client
