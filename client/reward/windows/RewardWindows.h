#pragma once

namespace zovu::client::reward::windows {

/// Lets scenes and prefabs name the reward windows' components.
void RegisterRewardWindows();

/// Makes, once, the home of the reward windows, kept across scenes: the window stack, and each window's controller on
/// an active object with its view on an inactive child (content/prefabs/reward/Windows.json). The window sounds play
/// through the audio system.
void CreateRewardWindows();

}  // namespace zovu::client::reward::windows
