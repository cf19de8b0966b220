#pragma once

#include "platform/lockstep/frame/assets/ContentValue.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::lockstep {

/// A node as written, with its prefab laid under it. All repeats of a node share one.
struct NodeSource {
    std::shared_ptr<const Json> Fields;
    std::string Path;
};

/// Writes out the prefabs and repeats of a map file into `map.Nodes`, each with its pose, shape and name, and numbers
/// the static colliders and the entities. Returns each node's source.
std::vector<NodeSource> ExpandNodes(const ContentValue& file, SceneMap& map);

}  // namespace zovu::lockstep
