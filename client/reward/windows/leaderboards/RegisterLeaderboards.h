#pragma once

namespace zovu::client::reward::windows {

/// Lets prefabs name the rankings window and the prize windows.
void RegisterLeaderboardWindows();

}  // namespace zovu::client::reward::windows
