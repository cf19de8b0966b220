#pragma once

#include "platform/lockstep/frame/systems/SimSystem.h"

namespace zovu::simulation {

using VehicleSystem = lockstep::IdleSystem;

}  // namespace zovu::simulation
