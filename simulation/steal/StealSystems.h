#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using StealPlayerSpawnSystem = lockstep::IdleSystem;
using StealItemSpawnSystem = lockstep::IdleSystem;
using StealItemMovementSystem = lockstep::IdleSystem;
using StealItemOwnerSystem = lockstep::IdleSystem;
using StealItemInteractionSystem = lockstep::IdleSystem;
using StealItemStealSystem = lockstep::IdleSystem;
using StealLuckyBlockSystem = lockstep::IdleSystem;
using StealBaseSystem = lockstep::IdleSystem;
using StealBaseSlotSystem = lockstep::IdleSystem;
using StealPlayerSystem = lockstep::IdleSystem;
using StealRebirthSystem = lockstep::IdleSystem;
using StealServerLuckSystem = lockstep::IdleSystem;
using StealItemAudioSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
