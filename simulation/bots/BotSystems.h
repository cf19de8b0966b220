#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using AISystem = lockstep::IdleSystem;
using BotsSpawnSystem = lockstep::IdleSystem;
using BotsReplaceSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
