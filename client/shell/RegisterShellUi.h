#pragma once

namespace zovu::client {

/// The menu, the settings, the counters and the small parts that other windows use.
void RegisterShellUi();

}  // namespace zovu::client
