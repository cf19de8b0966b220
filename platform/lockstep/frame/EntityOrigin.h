#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

struct EntityTemplate;

/// Where an authored entity came from, which tells the client what it looks like.
struct EntityOrigin {
    ConfigRef<EntityTemplate> Template;
    int32_t MapNode = -1;  ///< index into `SceneMap::Nodes` for an entity of the map

    bool operator==(const EntityOrigin&) const = default;
};
ZOVU_FIELDS(EntityOrigin, Template, MapNode)

}  // namespace zovu::lockstep
