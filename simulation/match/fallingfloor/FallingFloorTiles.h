#pragma once

#include "platform/lockstep/physics/StaticCollider.h"
#include "simulation/schema/movement/MovementSignals.h"

namespace zovu::simulation {

/// Counts a character's step on a tile, unless the last one still lasts. Returns whether the tile bears it.
bool StepOnTile(SimFrame& frame, EntityHandle character, const StaticCollider& collider);

/// Times each tile's step, and its fall after the last one.
class FallingFloorSystem final : public SimSystem {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
};

/// Tells the view side what happens to the tiles, and takes a fallen one out of the world.
class FallingFloorTileSystem final : public SignalsOnlySystem,
                                     public OnFallingFloorTileStartDamagingSignal,
                                     public OnFallingFloorTileDamageSignal,
                                     public OnFallingFloorTileStartDestroyingSignal,
                                     public OnFallingFloorTileDestroySignal {
public:
    void OnFallingFloorTileStartDamaging(SimFrame& frame, int32_t colliderIndex, int32_t arrayIndex,
                                         EntityHandle steppedEntityRef) override;
    void OnFallingFloorTileDamage(SimFrame& frame, int32_t colliderIndex, int32_t arrayIndex) override;
    void OnFallingFloorTileStartDestroying(SimFrame& frame, int32_t colliderIndex, int32_t arrayIndex,
                                           EntityHandle steppedEntityRef) override;
    void OnFallingFloorTileDestroy(SimFrame& frame, int32_t colliderIndex) override;
};

}  // namespace zovu::simulation
