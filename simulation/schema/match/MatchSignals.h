/*
 * Declares the calls by which simulation systems notify or ask one another without naming the
 * receiver. `ZOVU_SIGNAL` adds a suffix to the name: `OnRespawnPositionChanged` is sent as
 * `OnRespawnPositionChangedSignal`.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/match/GameController.h"

namespace zovu::simulation {

// The controller comes by mutable reference, so a receiver's changes reach the sender.
ZOVU_SIGNAL(OnGameStarting, GameController& gameController);
ZOVU_SIGNAL(OnGameStarted, GameController& gameController);
ZOVU_SIGNAL(OnGameEnded, GameController& gameController);
ZOVU_SIGNAL(ForceGameEnd);

// A character's life
ZOVU_SIGNAL(OnPlayerCharacterCreated, EntityHandle playerEntRef);
ZOVU_SIGNAL(CollideWithLava, EntityHandle entity);
ZOVU_SIGNAL(OnEntityDeath, EntityHandle entity);
ZOVU_SIGNAL(ChangeRespawnPosition, EntityHandle entity, FixedVector3 newPosition, FixedQuaternion newRotation);
// Carries no rotation: `SetData` sends it only when the position differs.
ZOVU_SIGNAL(OnRespawnPositionChanged, EntityHandle character, FixedVector3 newPosition);
ZOVU_SIGNAL(OnRespawnEntity, EntityHandle character);
ZOVU_SIGNAL(TryPerformFinish, EntityHandle entity);
ZOVU_SIGNAL(Finished, EntityHandle entity);

// Holding a character still, and dropping it in
ZOVU_SIGNAL(BlockMoving, EntityHandle entity);
ZOVU_SIGNAL(BlockMovingAllowingVertical, EntityHandle entity, bool allowVerticalDirection);
ZOVU_SIGNAL(UnBlockMoving, EntityHandle entity);
// Names no entity, unlike the three above.
ZOVU_SIGNAL(UnBlockAllMoving);
ZOVU_SIGNAL(AirDropStart, EntityHandle entity);
ZOVU_SIGNAL(AirDropStop, EntityHandle entity);

}  // namespace zovu::simulation
