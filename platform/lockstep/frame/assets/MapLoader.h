#pragma once

#include "platform/lockstep/frame/assets/AssetLoader.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::lockstep {

/// Reads a map file (docs/maps.md) and adds the map and its own assets to the loader.
const SceneMap& ReadMap(AssetLoader& loader, std::string_view name, const ContentValue& file);

}  // namespace zovu::lockstep
