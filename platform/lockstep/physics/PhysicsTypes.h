#pragma once

#include "platform/lockstep/frame/SchemaBuilder.h"
#include "platform/lockstep/physics/CharacterMoverConfig.h"
#include "platform/lockstep/physics/SurfaceMaterial.h"

namespace zovu::lockstep {

inline void AddPhysicsTypes(SchemaBuilder& builder) {
    builder.AddAssets<SurfaceMaterial, CharacterMoverConfig>();
}

}  // namespace zovu::lockstep
