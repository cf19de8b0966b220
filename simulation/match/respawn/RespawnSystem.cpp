/*
 * Respawning runs in passes that pass work on through `RespawnRequest` and `RespawnPosition`. The
 * players' commands are executed first, then each random-respawn marker is turned into a stored
 * position and an active request. The last pass moves the entities whose request is active, so it
 * must stay last: a marker handled earlier in the same `Update` is then served without a tick's
 * delay.
 */
#include "simulation/match/respawn/RespawnSystem.h"

#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kFullHealth = 100;

/// Runs the commands of one type that name their sender's own character.
template <class Command>
void ExecuteOwnCommands(SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        const auto* command = frame.Command<Command>(player);
        // The entity named in the command must be linked to the sending player. A command for
        // another player's character, or for an entity without a link, is skipped silently.
        const auto* link = command ? frame.Find<PlayerLink>(command->EntityRef) : nullptr;
        if (link && link->Player == player) command->Execute(frame);
    }
}

EntityTransform DrawStartPoint(SimFrame& frame, EntityHandle entity) {
    const BotsSpawnDataHolder& data = InitDataOf(frame).BotsSpawnData;
    ScratchVector<EntityTransform> points;
    for (int i = 0; i < data.maxSpawnPointToSpawnBot; ++i) {
        points.push_back({data.SpawnPoints[i].Position, data.SpawnPoints[i].Rotation});
    }
    // Only bots may also draw the spawners' places. With the flag set, three configured points and
    // two spawners, a bot draws from five points and any other entity from three.
    if (data.IncludeInitialsSpawnPointsToRespawn && frame.Has<BotStateMachineAgent>(entity)) {
        for (auto [spawner, tag, transform] : frame.Each<BotsSpawner, EntityTransform>()) points.push_back(transform);
    }

    const auto& current = frame.Get<RespawnPosition>(entity);
    // With nothing to draw from, the entity keeps its present respawn position and no random
    // number is used up.
    if (points.empty()) return {current.position, current.rotation};
    return points[frame.Random().Next(0, static_cast<int>(points.size()))];
}

void RequestRandomRespawns(SimFrame& frame) {
    for (auto [entity, marker, request, respawn] :
         frame.Each<RespawnAtRandomRespawnPointComp, RespawnRequest, RespawnPosition>()) {
        // An entity that already has an active request keeps its marker, and the draw waits for a
        // later tick.
        if (request.IsActive) continue;
        const EntityTransform point = DrawStartPoint(frame, entity);
        respawn.SetData(frame, entity, point.Position, point.Rotation, false);
        frame.Remove<RespawnAtRandomRespawnPointComp>(entity);
        request.IsActive = true;
    }
}

void RespawnEntities(SimFrame& frame) {
    for (auto [entity, request, transform, respawn] : frame.Each<RespawnRequest, EntityTransform, RespawnPosition>()) {
        // The flag is read and cleared in one step, before any signal goes out. A request is
        // served once, and one that a listener sets again during the respawn is kept.
        if (!std::exchange(request.IsActive, false)) continue;

        transform = {respawn.position, respawn.rotation};
        if (auto* health = frame.Find<Health>(entity)) {
            // `DamageToAbsorb` is emptied with the refill, so nothing gathered before the respawn
            // carries over.
            frame.Resolve(health->DamageToAbsorb).Clear();
            health->Amount = kFullHealth;
        }
        if (auto* mover = frame.Find<CharacterMover>(entity)) mover->Velocity = {};

        // Listeners are told after the transform, health and velocity are written, so they see the
        // respawned state.
        frame.Signal<OnRespawnEntitySignal>(entity);
        frame.Raise(EventOnRespawnEntity{entity});
        if (respawn.IsAirDrop) frame.Signal<AirDropStartSignal>(entity);
    }
}

}  // namespace

void RespawnSystem::Update(SimFrame& frame) {
    ExecuteOwnCommands<CommandRespawnEntity>(frame);
    ExecuteOwnCommands<CommandSetNewRespawnPosition>(frame);
    RequestRandomRespawns(frame);
    RespawnEntities(frame);
}

}  // namespace zovu::simulation
