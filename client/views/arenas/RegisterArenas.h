#pragma once

namespace zovu::client {

/// The views of Soccer, Hockey, King of the Hill and Falling Floor.
void RegisterArenas();

}  // namespace zovu::client
