#pragma once

#include <cstdint>

#include "client/views/levels/LevelData.h"

namespace zovu::client {

/// A map of the simulation, and the scene that shows it.
struct MapInfo {
    QString Scene;
    std::uint64_t Guid = 0;
};

/// A level that can be played: its entry in the list, with its map.
struct LevelAssetMapping {
    client::MapInfo MapInfo;
    LevelData::Level Level;
};

}  // namespace zovu::client
