/*
 * Registers the match's types with the schema builder: the globals, the player data and the map
 * settings, then the assets, commands, components and events. The function holds no state and
 * makes no choice; its template lists are the whole content. A new asset, command, component or
 * event of the match needs its entry here beside its declaration.
 */
#include "platform/lockstep/bots/BotBlackboardInitializer.h"
#include "platform/lockstep/bots/BotStateMachine.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchConfigs.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/ReservedEvents.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::simulation {

void AddMatchTypes(SchemaBuilder& builder) {
    builder.SetGlobals<_globals_>();
    builder.SetPlayerData<RuntimePlayer>();
    builder.SetMapSettings<GameInitData>();
    // `AnimationEventData` is not listed, as it is no `ConfigAsset` but a part of `ClipData`.
    builder.AddAssets<GameControllerData, ClipData>();
    builder.AddCommands<CommandChangeSkin, CommandPlayerIsReady, CommandRespawnEntity, CommandSetNewRespawnPosition,
                        CommandStartAnimation, CommandShowEmoji, CommandSpawnPlayerCharacter,
                        CommandSpawnPlayerCharacterAtPoint>();
    // Empty structs such as `Lava` are listed like the rest, since an entity is marked by carrying
    // them. `EntityTimer` is left out, being only an element of `Hazard::AlreadyDamaged`.
    // `Finished` is the component; the signal of that name is `FinishedSignal`.
    builder.AddComponents<PlayerID, PlayerLink, NickNameHolder, DeathState, IsAirDrop, IsBlockMoving, LavaReceiver,
                          IsContactWithLava, FinishReceiver, Finished, AttackAnimationState, Status, Marketable,
                          RespawnRequest, RespawnPosition, VisitedRespawnPointsStorage, RespawnAtRandomRespawnPointComp,
                          SpawnPoint, RespawnPoint, FinishLine, FinishCounter, Lava, CollideEffector,
                          DestroyableByDistance, DestroyerOnTrigger, DestroyableOnTrigger, DestroyerOnTriggerExit,
                          DestroyableOnTriggerExit, EntitySpawner, EntitySpawnerByPoints, Hazard>();
    // The first 16 kinds, up to `EventOnVisitNewRespawnPoint`, come from `MatchEvents.h`, the
    // other 15 from `ReservedEvents.h`. An id is set by `ZOVU_EVENT`, not by the place in this
    // list: 36 stands right after 102.
    builder.AddEvents<
        EventOnEntityDeath, EventOnEntityFinished, EventOnChangeSkin, EventAirDropToggle, EventOnGameStarted,
        EventOnGameEnded, EventOnGameTimerTick, EventOnStartingTimerTick, EventOnGameWin, EventOnGameLoose,
        EventLocalPlayerDataSet, EventPlayerCharacterCreated, EventRespawnPositionChanged, EventOnRespawnEntity,
        EventCollideEffect, EventOnVisitNewRespawnPoint, EventOnLuckyBlockOpening, EventOnAttackUsage,
        EventOnWeaponReloadTick, EventOnStartAttack, EventOnStopAttack, EventPlayerAttack, EventPlayerWeaponEquip,
        EventEnemyDeath, EventResourceEvent, EventOnUsedHealthPotion, EventOnUsedManaPotion, EventOnPickUpHealthPotion,
        EventOnPickUpManaPotion, EventOnPickUpCoins, EventChangeWeapon>();
}

}  // namespace zovu::simulation
