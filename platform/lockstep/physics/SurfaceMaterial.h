/*
 * Gives contacts their friction and restitution; a shape without one uses a default-constructed
 * instance.
 */
#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

struct SurfaceMaterial : ConfigAsset {};
ZOVU_FIELDS(SurfaceMaterial)

}  // namespace zovu::lockstep
