#pragma once

#include <map>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "platform/lockstep/physics/StaticCollider.h"

namespace zovu::lockstep {

enum class NodeShapeKind { None, Box, Sphere, Capsule };

/// Centred on its node. A capsule stands along Y.
struct NodeShape {
    NodeShapeKind Kind = NodeShapeKind::None;
    FixedVector3 Size;  ///< the full extent along each axis; a round shape's X is its diameter
};

/// One place in a map, after prefabs and repeats have been written out. A parent comes before its children.
struct MapNode {
    std::string Path;  ///< the names of the node and of its ancestors, as in "Base2/Floor0/Slot7"
    bool HasName = false;
    int Parent = -1;
    EntityTransform LocalPose;
    EntityTransform Pose;  ///< in the world
    NodeShape Shape;

    int Collider = -1;   ///< its index among the static colliders
    int Entity = -1;     ///< its index among the map's entities
    int MovesWith = -1;  ///< the nearest node that is an entity: itself or an ancestor

    std::shared_ptr<const nlohmann::ordered_json> Look;  ///< for the client; may be null
    std::shared_ptr<const nlohmann::ordered_json> View;  ///< for the client; may be null

    std::string_view Name() const { return HasName ? std::string_view(Path).substr(Path.rfind('/') + 1) : ""; }
};

struct SceneEntity {
    int Node = 0;
    ConfigRef<EntityTemplate> Template;  ///< none unless the node names one
    EntityPrototype Prototype;
};

/// A level: what the simulation collides with and what the client draws, from one file.
struct SceneMap : ConfigAsset {
    std::vector<MapNode> Nodes;
    std::vector<SceneEntity> Entities;
    std::vector<StaticCollider> Colliders;
    const ConfigAsset* UserAsset = nullptr;              ///< the game's settings for this map
    std::shared_ptr<const nlohmann::ordered_json> Look;  ///< for the client; may be null
    std::multimap<std::string, int, std::less<>> NodesByPath;

    /// The nodes that a path names, in order. It is tried below `fromNode`, then below each of its ancestors, then
    /// from the root. "*" stands for any part of one name, and "." alone for `fromNode`.
    std::vector<int> FindNodes(std::string_view pattern, int fromNode = -1) const;
};
ZOVU_NAME(SceneMap)

}  // namespace zovu::lockstep
