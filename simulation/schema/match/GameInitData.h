#pragma once

#include <vector>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/match/GameController.h"

namespace zovu::simulation {

struct AttackConfig;
struct AttackPumpConfig;
struct DefaultWeaponInventoryConfig;
struct PlunderpopSpawnConfig;
struct PlunderpopsCollectionsConfig;
struct RagdollConfig;
struct SprintConfig;
struct StealBaseConfig;
struct StealLuckyBlockConfig;
struct StealRebirthConfig;
struct StealServerConfig;
struct StunConfig;

struct SpawnPointData {
    FixedVector3 Position;
    FixedQuaternion Rotation;
};
ZOVU_FIELDS(SpawnPointData, Position, Rotation)

struct BotsSpawnDataHolder {
    int32_t MaxReplacedPlayers = 0;  ///< how many players who leave are replaced by bots
    int32_t minBotsCount = 0;
    int32_t maxBotsCount = 0;
    bool IncludeInitialsSpawnPointsToRespawn = false;  ///< a random respawn may also pick a bot spawner
    int32_t maxSpawnPointToSpawnBot = 0;               ///< how many points, from the first, a random pick may use
    std::vector<SpawnPointData> SpawnPoints;
};
ZOVU_FIELDS(BotsSpawnDataHolder, MaxReplacedPlayers, minBotsCount, maxBotsCount, IncludeInitialsSpawnPointsToRespawn,
            maxSpawnPointToSpawnBot, SpawnPoints)

/// A box in which pickups appear.
struct SpawnArea {
    FixedVector3 Area;  ///< its size
    FixedVector3 Position;
    FixedQuaternion Rotation;

    /// Draws X, Y and Z, in that order.
    FixedVector3 GetRandomPosition(SimFrame& frame) const;
};
ZOVU_FIELDS(SpawnArea, Area, Position, Rotation)

struct CoinsSpawnAreas {
    std::vector<SpawnArea> SpawnAreas;
};
ZOVU_FIELDS(CoinsSpawnAreas, SpawnAreas)

struct StaminaSpawnAreas {
    std::vector<SpawnArea> SpawnAreas;
};
ZOVU_FIELDS(StaminaSpawnAreas, SpawnAreas)

struct StealSettings {
    FixedVector3 SpawnPoint;  ///< the start of the items' walking path
    FixedVector3 EndPoint;
    ConfigRef<StealServerConfig> ServerConfig;
    ConfigRef<simulation::PlunderpopSpawnConfig> PlunderpopSpawnConfig;
    ConfigRef<simulation::StealRebirthConfig> StealRebirthConfig;
    ConfigRef<simulation::StealBaseConfig> StealBaseConfig;
    ConfigRef<simulation::PlunderpopsCollectionsConfig> PlunderpopsCollectionsConfig;
    ConfigRef<simulation::DefaultWeaponInventoryConfig> DefaultWeaponInventoryConfig;
    ConfigRef<StealLuckyBlockConfig> LuckyBlockConfig;
};
ZOVU_FIELDS(StealSettings, SpawnPoint, EndPoint, ServerConfig, PlunderpopSpawnConfig, StealRebirthConfig,
            StealBaseConfig, PlunderpopsCollectionsConfig, DefaultWeaponInventoryConfig, LuckyBlockConfig)

/// A map's "Settings": its mode, and the way to every config of the match.
struct GameInitData : ConfigAsset {
    simulation::GameMode GameMode = simulation::GameMode::Zovu;
    bool WaitAllPlayersReady = false;  ///< count down once all are ready, instead of starting at once
    Fixed64 GameDuration;              ///< seconds; 0 or less for no limit
    ConfigRef<simulation::SprintConfig> SprintConfig;
    ConfigRef<EntityTemplate> CharacterPrototype;
    ConfigRef<simulation::AttackPumpConfig> AttackPumpConfig;
    ConfigRef<simulation::StunConfig> StunConfig;
    ConfigRef<AttackConfig> AttackDurationConfig;
    ConfigRef<simulation::RagdollConfig> RagdollConfig;
    ConfigRef<CharacterMoverConfig> AirDropCharacterConfig;
    ConfigRef<BotStateMachine> HfsmRoot;
    ConfigRef<BotBlackboardInitializer> BlackboardInitializer;
    ConfigRef<EntityTemplate> BotPrefab;
    BotsSpawnDataHolder BotsSpawnData;
    std::vector<int32_t> FallingFloorTilesIndexes;  ///< static colliders, ascending
    CoinsSpawnAreas CoinsSpawnAreasData;
    StaminaSpawnAreas StaminaSpawnAreasData;
    simulation::StealSettings StealSettings;

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(GameInitData, GameMode, WaitAllPlayersReady, GameDuration, SprintConfig, CharacterPrototype,
            AttackPumpConfig, StunConfig, AttackDurationConfig, RagdollConfig, AirDropCharacterConfig, HfsmRoot,
            BlackboardInitializer, BotPrefab, BotsSpawnData, FallingFloorTilesIndexes, CoinsSpawnAreasData,
            StaminaSpawnAreasData, StealSettings)

inline const GameInitData& InitDataOf(const SceneMap& map) {
    return static_cast<const GameInitData&>(*map.UserAsset);
}

inline const GameInitData& InitDataOf(const SimFrame& frame) {
    return InitDataOf(frame.Map());
}

}  // namespace zovu::simulation
