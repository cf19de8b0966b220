#pragma once

#include "simulation/bots/AISystem.h"
#include "simulation/bots/BotsReplaceSystem.h"
#include "simulation/bots/BotsSpawnSystem.h"
