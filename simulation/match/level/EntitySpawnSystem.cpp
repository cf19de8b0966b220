/*
 * Creates entities for two kinds of spawner, those that scatter round their own position and those
 * that pick from a list of points. Each spawner keeps a list of what it made, which is pruned of
 * destroyed entities and compared with its maximum before anything new is created. All choices
 * come from the frame's random source, so adding or reordering draws changes every later result.
 */
#include "simulation/match/level/EntitySpawnSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {
namespace {

// Prunes the stored list as it counts, so destroyed entities free their places.
int CountLiving(SimFrame& frame, HeapList<EntityHandle> spawned) {
    const auto entities = frame.Resolve(spawned);
    entities.RemoveIf([&](EntityHandle entity) { return !frame.Exists(entity); });
    return entities.Count();
}

template <class T>
T DrawFrom(SimFrame& frame, HeapList<T> list) {
    // The list must hold at least one entry, as the drawn number is used as an index straight
    // away.
    const auto choices = frame.Resolve(list);
    return choices[frame.Random().Next(0, choices.Count())];
}

/// Counts the placed entity among the spawner's, and makes that place its home.
void Adopt(SimFrame& frame, HeapList<EntityHandle> spawned, EntityHandle entity) {
    // The transform has to be final by now, because it is copied as the respawn position.
    if (auto* respawn = frame.Find<RespawnPosition>(entity)) {
        const auto& transform = frame.Get<EntityTransform>(entity);
        respawn->position = transform.Position;
        respawn->rotation = transform.Rotation;
    }
    frame.Resolve(spawned).Add(entity);
}

/// The height is the template's, and the offsets are never negative.
void SpawnNear(SimFrame& frame, const EntitySpawner& spawner, const FixedVector3& origin) {
    const EntityHandle entity = frame.Create(DrawFrom(frame, spawner.EntityPrototypes));
    FixedVector3& position = frame.Get<EntityTransform>(entity).Position;
    // The two offsets are drawn separately, so the area is a square with the origin at one corner:
    // a radius of 10 can put an entity about 14 away.
    position.X = origin.X + frame.Random().Next(Fixed64(0), spawner.SpawnRadius);
    position.Z = origin.Z + frame.Random().Next(Fixed64(0), spawner.SpawnRadius);
    Adopt(frame, spawner.Spawned, entity);
}

void SpawnAtPoint(SimFrame& frame, const EntitySpawnerByPoints& spawner) {
    const auto& point = frame.Get<EntityTransform>(DrawFrom(frame, spawner.SpawnPointsRefs));
    const EntityHandle entity = frame.Create(spawner.Prefab);
    auto& transform = frame.Get<EntityTransform>(entity);
    transform.Position = point.Position;
    // Without this the entity keeps the rotation its prototype gave it.
    if (spawner.ApplyRotation) transform.Rotation = point.Rotation;
    Adopt(frame, spawner.Spawned, entity);
}

}  // namespace

void EntitySpawnSystem::Update(SimFrame& frame) {
    for (auto [entity, spawner, transform] : frame.Each<EntitySpawner, EntityTransform>()) {
        const int living = CountLiving(frame, spawner.Spawned);
        // This timer is counted down by TimeLapsedSystem, whereas the spawners by points below
        // count their own.
        if (spawner.NextSpawn > 0) continue;
        if (living < spawner.MaxSpawnAmount) SpawnNear(frame, spawner, transform.Position);
        spawner.NextSpawn = frame.Random().Next(spawner.SpawnIntervalMin, spawner.SpawnIntervalMax);
    }
    for (auto [entity, spawner] : frame.Each<EntitySpawnerByPoints>()) {
        spawner.SpawnPauseTimer -= frame.DeltaTime();
        if (spawner.SpawnPauseTimer > 0) continue;
        if (std::cmp_less(CountLiving(frame, spawner.Spawned), spawner.MaxSpawnAmount)) SpawnAtPoint(frame, spawner);
        // The new interval replaces the timer, so any overshoot is dropped: -0.01 followed by a
        // draw of 5 waits 5, not 4.99.
        spawner.SpawnPauseTimer = frame.Random().Next(spawner.SpawnIntervalMin, spawner.SpawnIntervalMax);
    }
}

}  // namespace zovu::simulation
