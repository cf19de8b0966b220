#pragma once

#include "tests/online/ScriptedPeer.h"

namespace zovu::relay {

/// Zovu itself on one of its maps, played by the map's usual script.
PeerGame LoadRealGame(std::string_view map);

}  // namespace zovu::relay
