#pragma once

#include <functional>

// The one place that knows every feature. The game and its end-to-end tests both start here, once they have made an
// application and given it a window and its services.
namespace zovu::client {

/// Lets scenes and prefabs name the components of every feature.
void RegisterFeatures();

/// Runs the start-up hooks and loads the first scene, which leads to the menu. Call RegisterFeatures first.
void StartGame();

/// The whole program: the above in a window, with sound and the local services, until the player quits. `prepare` is
/// called just before the start.
int RunGame(int argc, char** argv, const std::function<void()>& prepare = {});

}  // namespace zovu::client
