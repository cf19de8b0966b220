#pragma once

#include "platform/lockstep/frame/assets/ContentValue.h"
#include "platform/lockstep/physics/StaticCollider.h"

namespace zovu::lockstep {

/// The collider of a map node that has been numbered as a static one.
StaticCollider ReadStaticCollider(const ContentValue& node);

/// Writes the shape and the "Collider" settings of an entity's map node into the components that it is read from.
void AddNodeCollider(const ContentValue& node, Json& components);

}  // namespace zovu::lockstep
