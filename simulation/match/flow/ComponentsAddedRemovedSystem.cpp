/*
 * Sets up components at the moment they are added. The handlers share no state and need no order
 * among themselves: each writes to the component it is handed. All but one give a collection field
 * fresh storage from the frame, and the one for RespawnPosition sets a rotation instead.
 */
#include "simulation/match/flow/ComponentsAddedRemovedSystem.h"

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::simulation {

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, Health& health) {
    frame.Allocate(health.DamageToAbsorb);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, EntitySpawner& spawner) {
    frame.Allocate(spawner.Spawned);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, EntitySpawnerByPoints& spawner) {
    frame.Allocate(spawner.Spawned);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, Hazard& hazard) {
    frame.Allocate(hazard.AlreadyDamaged);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, VisitedRespawnPointsStorage& storage) {
    frame.Allocate(storage.visitedRespawns);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame&, EntityHandle, RespawnPosition& respawn) {
    // A quaternion of four zeros is no rotation at all, so identity, which turns nothing, is the
    // starting value.
    respawn.rotation = FixedQuaternion::Identity();
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, PathHolder& path) {
    // The list sits one level down, inside PointsGroup.
    frame.Allocate(path.PointsGroup.Points);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, IsAttack& attack) {
    frame.Allocate(attack.Hits);
}

void ComponentsAddedRemovedSystem::ComponentAdded(SimFrame& frame, EntityHandle, PathKing& path) {
    frame.Allocate(path.Points);
}

}  // namespace zovu::simulation
