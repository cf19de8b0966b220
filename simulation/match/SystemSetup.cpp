/*
 * Fixes which systems the simulation has and the position of each one. The list is a set of
 * template arguments, so it is settled at compile time and is the same for every call. Switching
 * off what a mode doesn't need is left to the systems themselves, as FallingFloorGameModeSystem
 * does in its OnInit and OnDisabled. The names that come from MatchSystems.h are aliases of
 * IdleSystem, so their entries fill a place with that type, just like the entries that spell
 * IdleSystem out.
 */
#include "simulation/match/SystemSetup.h"

#include "platform/lockstep/bots/NavPathfinder.h"
#include "platform/lockstep/frame/systems/PlayerConnectionSystem.h"
#include "platform/lockstep/frame/systems/SceneEntitiesSystem.h"
#include "platform/lockstep/physics/PhysicsSystem.h"
#include "simulation/bots/BotSystems.h"
#include "simulation/combat/CombatSystems.h"
#include "simulation/match/MatchSystems.h"
#include "simulation/match/flow/FlowSystems.h"
#include "simulation/match/karts/VehicleSystem.h"
#include "simulation/match/modes/ArenaSystems.h"
#include "simulation/steal/StealSystems.h"

namespace zovu::simulation {

using namespace lockstep;

// Both parameters are ignored, so neither the map nor the mode can alter the list. Positions count
// from 0 up to 103 for CollectibleSystem. Taking out the idle entry at 6, for example, would move
// StealPlayerSpawnSystem from 20 to 19, and every other system after the gap would shift onto its
// neighbour's bit as well. To drop a system, put IdleSystem in its place; to add one without
// moving the others, append it after the last. The numbers in the trailing comments are kept by
// hand, and serve to check a position after an edit.
SystemArray SystemSetup::CreateSystems(const RuntimeConfig& /*config*/, const SimulationConfig& /*settings*/) {
    // A position is also the system's bit in the globals, so a facility that we do without keeps its place.
    // clang-format off
    return MakeSystems<
        PlatformTimeAccumulatorSystem,  // 0
        PlatformMovementSystem,
        PlatformRotationSystem,
        PlatformMovementResetSystem,
        PlatformInertiaSystem,
        PlatformFollowSystem,
        IdleSystem,  // 6, entity culling: the whole map is always simulated
        PhysicsSystem,
        IdleSystem,  // 8, debug commands: there are none
        SceneEntitiesSystem,
        PlayerConnectionSystem,  // 10
        NavigationSystem,
        ComponentsAddedRemovedSystem,
        TimeLapsedSystem,
        ZovuPlayerSpawnSystem,
        SoccerPlayerSpawnSystem,
        FallingFloorPlayerSpawnSystem,
        HockeyPlayerSpawnSystem,
        KingOfTheHillPlayerSpawnSystem,
        RacingPlayerSpawnSystem,
        StealPlayerSpawnSystem,  // 20
        PlayerInputSystem,
        IdleSystem,  // 22, navigation links: no agent has a path
        WeaponBeeSystem,
        MovementSystem,
        SprintSystem,
        DisconnectSystem,
        UpSystem,
        CharacterEventsSystem,
        GameControllerSystem,
        EntitySpawnSystem,  // 30
        AISystem,
        BotsSpawnSystem,
        BotsReplaceSystem,
        IdleSystem,  // 34, the bot debugger, which never touches the frame
        FallingFloorCoinsSpawnSystem,
        SoccerCoinsSpawnSystem,
        HockeyCoinsSpawnSystem,
        StealCoinsSpawnSystem,
        StaminaSpawnSystem,
        CheckIsGroundSystem,  // 40
        RespawnPointChangeSystem,
        RespawnSystem,
        DeathSystem,
        FinishSystem,
        ChangeEquippedWeaponSystem,
        WeaponUsageSystem,
        WeaponMeleeSystem,
        WeaponPullRopeSystem,
        WeaponAccumulateChargeSystem,
        MeleeAttackSystem,  // 50
        PullRopeSystem,
        WeaponCooldownSystem,
        WeaponClosestToPlayerSystem,
        WeaponDeployableSystem,
        WeaponMantrapSystem,
        WeaponAreaOfEffectSystem,
        WeaponHeadOfMedusaSystem,
        WeaponBoostSystem,
        InvisibilitySystem,
        GravityBoostSystem,  // 60
        RunBoostSystem,
        StunByForceSystem,
        StunSystem,
        HealthSystem,
        RagdollSystem,
        VisitRespawnPointsSystem,
        RotationSystem,
        TransformFollowSystem,
        PlayerSkinUpdateSystem,
        EntityDestroySystem,  // 70
        SoccerGameModeSystem,
        HockeyGameModeSystem,
        ForceApplicationSystem,
        ImpulseApplicationSystem,
        CollideEffectSystem,
        FallingFloorGameModeSystem,
        FallingFloorSystem,
        FallingFloorTileSystem,
        LavaSystem,
        LavaApplySystem,  // 80
        TutorialSystem,
        KingOfTheHillGameModeSystem,
        KingRingSystem,
        KingRingPositionBlockerSystem,
        KingRingScorePointsSystem,
        RacingGameModeSystem,
        AirDropSystem,
        MoveBlockSystem,
        StealItemSpawnSystem,
        StealItemMovementSystem,  // 90
        StealItemOwnerSystem,
        StealItemInteractionSystem,
        StealItemStealSystem,
        StealLuckyBlockSystem,
        StealBaseSystem,
        StealBaseSlotSystem,
        StealPlayerSystem,
        StealRebirthSystem,
        StealServerLuckSystem,
        StealItemAudioSystem,  // 100
        VehicleSystem,
        CollectibleSpawnSystem,
        CollectibleSystem>();
    // clang-format on
}

}  // namespace zovu::simulation
