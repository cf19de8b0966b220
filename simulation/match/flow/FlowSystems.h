#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using ComponentsAddedRemovedSystem = lockstep::IdleSystem;
using GameControllerSystem = lockstep::IdleSystem;
using PlayerSkinUpdateSystem = lockstep::IdleSystem;
using CollideEffectSystem = lockstep::IdleSystem;
using AirDropSystem = lockstep::IdleSystem;
using MoveBlockSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
