/*
 * Declares the signals for upward collisions, pickups and the four stages of a falling tile, each
 * with the arguments its handlers take. Unlike the events of the same names, they have no number
 * and no field list.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

ZOVU_SIGNAL(OnUpCollision, EntityHandle characterRef);

// Pickups
ZOVU_SIGNAL(OnCoinPickedUp, EntityHandle coinEntity);
ZOVU_SIGNAL(OnStaminaPickedUp, EntityHandle staminaRef, EntityHandle characterRef);

// Falling tiles: `colliderIndex` counts the map's static colliders, `arrayIndex` its tiles.
ZOVU_SIGNAL(OnFallingFloorTileStartDamaging, int32_t colliderIndex, int32_t arrayIndex, EntityHandle steppedEntityRef);
ZOVU_SIGNAL(OnFallingFloorTileDamage, int32_t colliderIndex, int32_t arrayIndex);
ZOVU_SIGNAL(OnFallingFloorTileStartDestroying, int32_t colliderIndex, int32_t arrayIndex,
            EntityHandle steppedEntityRef);
// Has no arrayIndex, unlike the other three tile signals, so a handler has to find the tile from
// its collider.
ZOVU_SIGNAL(OnFallingFloorTileDestroy, int32_t colliderIndex);

}  // namespace zovu::simulation
