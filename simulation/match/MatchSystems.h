#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using PlatformTimeAccumulatorSystem = lockstep::IdleSystem;
using PlatformMovementSystem = lockstep::IdleSystem;
using PlatformRotationSystem = lockstep::IdleSystem;
using PlatformMovementResetSystem = lockstep::IdleSystem;
using PlatformInertiaSystem = lockstep::IdleSystem;
using PlatformFollowSystem = lockstep::IdleSystem;
using TimeLapsedSystem = lockstep::IdleSystem;
using ZovuPlayerSpawnSystem = lockstep::IdleSystem;
using FallingFloorPlayerSpawnSystem = lockstep::IdleSystem;
using PlayerInputSystem = lockstep::IdleSystem;
using MovementSystem = lockstep::IdleSystem;
using SprintSystem = lockstep::IdleSystem;
using DisconnectSystem = lockstep::IdleSystem;
using UpSystem = lockstep::IdleSystem;
using CharacterEventsSystem = lockstep::IdleSystem;
using EntitySpawnSystem = lockstep::IdleSystem;
using FallingFloorCoinsSpawnSystem = lockstep::IdleSystem;
using SoccerCoinsSpawnSystem = lockstep::IdleSystem;
using HockeyCoinsSpawnSystem = lockstep::IdleSystem;
using StealCoinsSpawnSystem = lockstep::IdleSystem;
using StaminaSpawnSystem = lockstep::IdleSystem;
using CheckIsGroundSystem = lockstep::IdleSystem;
using RespawnPointChangeSystem = lockstep::IdleSystem;
using RespawnSystem = lockstep::IdleSystem;
using DeathSystem = lockstep::IdleSystem;
using FinishSystem = lockstep::IdleSystem;
using VisitRespawnPointsSystem = lockstep::IdleSystem;
using RotationSystem = lockstep::IdleSystem;
using TransformFollowSystem = lockstep::IdleSystem;
using EntityDestroySystem = lockstep::IdleSystem;
using FallingFloorGameModeSystem = lockstep::IdleSystem;
using FallingFloorSystem = lockstep::IdleSystem;
using FallingFloorTileSystem = lockstep::IdleSystem;
using LavaSystem = lockstep::IdleSystem;
using LavaApplySystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
