/*
 * Creates bots in two phases. At set-up it places one at each spawner entity and a random number
 * at the map's respawn points; at the countdown, in modes with a start grid, it fills the grid
 * points not yet used. CreateBot does the common part for all three ways, and air-dropped grid
 * bots may also be blocked from moving until OnGameStarted releases them.
 */
#include "simulation/bots/BotsSpawnSystem.h"

#include "platform/lockstep/bots/BotStateMachine.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/GameMode.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation {
namespace {

bool UsesStartGrid(GameMode mode) {
    return mode != GameMode::Zovu && mode != GameMode::Wobblerun && mode != GameMode::Steal;
}

void GenerateNickName(SimFrame& frame, EntityHandle bot) {
    // The frame's own generator is used so that lockstep peers draw the same number. Two bots may
    // get the same name, as nothing here checks for repeats.
    const FixedString64 name(fmt::format("Player#{0}", frame.Random().NextInclusive(1000, 9999)));
    frame.Set(bot, NickNameHolder{name});
}

/// A bot that stands at the pose, and respawns there.
EntityHandle CreateBot(SimFrame& frame, const EntityTransform& pose, bool isAirDrop = false) {
    const EntityHandle bot = frame.Create(InitDataOf(frame).BotPrefab);
    ++GlobalsOf(frame).BotsCount;
    GenerateNickName(frame, bot);
    frame.Set(bot, pose);
    if (auto* respawn = frame.Find<RespawnPosition>(bot))
        respawn->SetDataWithoutNotification(pose.Position, pose.Rotation, isAirDrop);
    return bot;
}

void SpawnAtBotsSpawners(SimFrame& frame) {
    for (auto [entity, spawner, pose] : frame.Each<BotsSpawner, EntityTransform>()) {
        // Only a respawn turns the bot the way that its spawner faces.
        frame.Get<EntityTransform>(CreateBot(frame, pose)).Rotation = FixedQuaternion::Identity();
    }
}

void SpawnAtRespawnPoints(SimFrame& frame) {
    const auto& data = InitDataOf(frame).BotsSpawnData;
    // Bounds of 2 and 4 give 2, 3 or 4 bots. Each bot draws its point anew, so several may share
    // one.
    for (int count = frame.Random().NextInclusive(data.minBotsCount, data.maxBotsCount); count > 0; --count) {
        const auto& point = data.SpawnPoints.at(frame.Random().Next(0, data.maxSpawnPointToSpawnBot));
        CreateBot(frame, {point.Position, point.Rotation});
    }
}

void SpawnAtGridPoint(SimFrame& frame, const TeamSpawnGrid& grid, EntityHandle point,
                      const GameController& controller) {
    const EntityHandle bot = CreateBot(frame, frame.Get<EntityTransform>(point), grid.IsAirDrop);
    // Used keeps the loop in OnGameStarting from filling this point a second time.
    frame.Set(point, GridSpawnPoint{true, bot});
    if (auto* marker = frame.Find<TeamMarker>(bot)) marker->Team = grid.Team;
    if (!grid.IsAirDrop) return;

    frame.Signal<AirDropStartSignal>(bot);
    // OnGameStarted lifts this block, so a bot dropped into a match that is already running gets
    // none.
    if (controller.State != GameState::Running) frame.Signal<BlockMovingSignal>(bot);
}

}  // namespace

void BotsSpawnSystem::OnInit(SimFrame& frame) {
    SpawnAtBotsSpawners(frame);
    SpawnAtRespawnPoints(frame);
}

void BotsSpawnSystem::OnGameStarting(SimFrame& frame, GameController& gameController) {
    if (!UsesStartGrid(InitDataOf(frame).GameMode) || !InitDataOf(frame).BotPrefab) return;

    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        for (const EntityHandle point : frame.Resolve(grid.SpawnPoints)) {
            if (!frame.Get<GridSpawnPoint>(point).Used) SpawnAtGridPoint(frame, grid, point, gameController);
        }
    }
}

void BotsSpawnSystem::OnGameStarted(SimFrame& frame, GameController& /*gameController*/) {
    // Blocked characters without an agent are passed over, so this releases bots and not players.
    for (auto [bot, agent, block] : frame.Each<BotStateMachineAgent, IsBlockMoving>())
        frame.Signal<UnBlockMovingSignal>(bot);
}

}  // namespace zovu::simulation
