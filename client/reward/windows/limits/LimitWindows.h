#pragma once

namespace zovu::client::reward::windows {

/// Names the components of the windows about ad limits and of the hidden ad-watching window, and their QML types.
void RegisterLimitWindows();

}  // namespace zovu::client::reward::windows
