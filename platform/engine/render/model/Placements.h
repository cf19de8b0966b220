#pragma once

#include <vector>

#include "platform/engine/render/geometry/Affine.h"
#include "platform/engine/storage/JsonReader.h"

namespace zovu::engine {

/// Where the copies of a model node stand in its parent: its pose, multiplied by its list of positions, its `Repeat`
/// and its `Scatter`. Throws JsonError.
std::vector<Affine> ReadPlacements(const JsonReader& node);

}  // namespace zovu::engine
