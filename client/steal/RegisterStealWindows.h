#pragma once

namespace zovu::client {

/// The HUD and the windows of the Steal mode.
void RegisterStealWindows();

}  // namespace zovu::client
