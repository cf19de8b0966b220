#pragma once

#include "simulation/match/flow/AirDropSystem.h"
#include "simulation/match/flow/CollideEffectSystem.h"
#include "simulation/match/flow/ComponentsAddedRemovedSystem.h"
#include "simulation/match/flow/GameControllerSystem.h"
#include "simulation/match/flow/MoveBlockSystem.h"
#include "simulation/match/flow/PlayerSkinUpdateSystem.h"
