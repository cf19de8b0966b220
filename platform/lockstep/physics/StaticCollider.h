#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "platform/lockstep/physics/Shape.h"

namespace zovu::lockstep {

/// A collider of the map, which never moves.
struct StaticCollider {
    int Index = 0;
    int Node = 0;
    std::string Name;
    EntityTransform Pose;
    lockstep::Shape Shape;

    std::string Tag;
    ConfigRef<ConfigAsset> Asset;  ///< Whatever the game attaches to it.
    ConfigRef<SurfaceMaterial> Material;
    PhysicsLayer Layer;
    bool IsTrigger = false;
    bool Enabled = true;  ///< At the start of a match.
};
ZOVU_FIELDS(StaticCollider, Tag, Asset, Material, Layer, IsTrigger, Enabled)

/// Returns false, and changes nothing, if the map has no such collider.
bool SetStaticColliderEnabled(SimFrame& frame, int index, bool enabled);
bool IsStaticColliderEnabled(const SimFrame& frame, int index);

}  // namespace zovu::lockstep
