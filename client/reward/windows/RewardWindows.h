#pragma once

#include <QString>

namespace zovu::client::reward::windows {

class BaseWindowController;

/// Lets scenes and prefabs name the reward windows' components.
void RegisterRewardWindows();

/// Makes, once, the home of the reward windows, kept across scenes: the window stack, and each window's controller on
/// an active object with its view on an inactive child (content/prefabs/reward/Windows.json). The window sounds play
/// through the audio system.
void CreateRewardWindows();

/// The controller of the reward window of that name in the windows' home, such as "ReferralWindow"; null when the
/// game has no such window.
BaseWindowController* FindRewardWindow(const QString& name);

}  // namespace zovu::client::reward::windows
