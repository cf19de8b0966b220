#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct FinishLine {};
ZOVU_FIELDS(FinishLine)
ZOVU_AUTHORABLE(FinishLine)

/// How many have finished the race.
struct FinishCounter {
    int32_t Counter = 0;
};
ZOVU_FIELDS(FinishCounter, Counter)

struct Lava {};
ZOVU_FIELDS(Lava)
ZOVU_AUTHORABLE(Lava)

/// Collisions with this entity raise a visual effect.
struct CollideEffector {};
ZOVU_FIELDS(CollideEffector)
ZOVU_AUTHORABLE(CollideEffector)

struct DestroyableByDistance {
    Fixed64 DistanceToBeDestroy;  ///< from the world's origin
};
ZOVU_FIELDS(DestroyableByDistance, DistanceToBeDestroy)
ZOVU_AUTHORABLE(DestroyableByDistance, DistanceToBeDestroy)

/// A trigger that destroys each `DestroyableOnTrigger` that enters it.
struct DestroyerOnTrigger {};
ZOVU_FIELDS(DestroyerOnTrigger)
ZOVU_AUTHORABLE(DestroyerOnTrigger)

struct DestroyableOnTrigger {};
ZOVU_FIELDS(DestroyableOnTrigger)
ZOVU_AUTHORABLE(DestroyableOnTrigger)

/// A trigger that destroys each `DestroyableOnTriggerExit` that leaves it.
struct DestroyerOnTriggerExit {};
ZOVU_FIELDS(DestroyerOnTriggerExit)
ZOVU_AUTHORABLE(DestroyerOnTriggerExit)

struct DestroyableOnTriggerExit {};
ZOVU_FIELDS(DestroyableOnTriggerExit)
ZOVU_AUTHORABLE(DestroyableOnTriggerExit)

/// Spawns a random template near itself, while fewer than `MaxSpawnAmount` of its spawns exist.
struct EntitySpawner {
    HeapList<ConfigRef<EntityTemplate>> EntityPrototypes;
    HeapList<EntityHandle> Spawned;
    Fixed64 MaxSpawnAmount;
    Fixed64 NextSpawn;  ///< seconds left
    Fixed64 SpawnIntervalMax;
    Fixed64 SpawnIntervalMin;
    Fixed64 SpawnRadius;
    SimRandom RNG;  ///< only carried: the spawner draws from the frame's generator
};
ZOVU_FIELDS(EntitySpawner, EntityPrototypes, Spawned, MaxSpawnAmount, NextSpawn, SpawnIntervalMax, SpawnIntervalMin,
            SpawnRadius, RNG)
ZOVU_AUTHORABLE(EntitySpawner, EntityPrototypes, Spawned, MaxSpawnAmount, NextSpawn, SpawnIntervalMax, SpawnIntervalMin,
                SpawnRadius, RNG)

/// Spawns its prefab at a random one of its points, while fewer than `MaxSpawnAmount` of its spawns exist.
struct EntitySpawnerByPoints {
    bool ApplyRotation = false;
    HeapList<EntityHandle> SpawnPointsRefs;
    HeapList<EntityHandle> Spawned;
    uint32_t MaxSpawnAmount = 0;
    ConfigRef<EntityTemplate> Prefab;
    Fixed64 SpawnIntervalMax;
    Fixed64 SpawnIntervalMin;
    Fixed64 SpawnPauseTimer;  ///< seconds left
};
ZOVU_FIELDS(EntitySpawnerByPoints, ApplyRotation, SpawnPointsRefs, Spawned, MaxSpawnAmount, Prefab, SpawnIntervalMax,
            SpawnIntervalMin, SpawnPauseTimer)
ZOVU_AUTHORABLE(EntitySpawnerByPoints, MaxSpawnAmount, ApplyRotation, SpawnIntervalMin, SpawnIntervalMax, Prefab,
                SpawnPointsRefs)

struct EntityTimer {
    EntityHandle Entity;
    Fixed64 Timer;  ///< seconds
};
ZOVU_FIELDS(EntityTimer, Entity, Timer)

/// A damage area with a cool-down for each entity.
struct Hazard {
    HeapList<EntityTimer> AlreadyDamaged;
    HeapDictionary<EntityHandle, Fixed64> DamageDealt;
    Fixed64 DamageAmount;
    Fixed64 DamageInterval;
};
ZOVU_FIELDS(Hazard, AlreadyDamaged, DamageDealt, DamageAmount, DamageInterval)
ZOVU_AUTHORABLE(Hazard, AlreadyDamaged, DamageDealt, DamageAmount, DamageInterval)

}  // namespace zovu::simulation
