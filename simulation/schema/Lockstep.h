#pragma once

// The framework's vocabulary, in which the game's records are written.

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/HeapCollections.h"
#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "platform/lockstep/frame/types/BitSet.h"
#include "platform/lockstep/frame/types/FixedString.h"
#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

class SimFrame;
struct BotBlackboardInitializer;
struct BotStateMachine;
struct CharacterMoverConfig;
struct EntityTemplate;
struct SurfaceMaterial;

}  // namespace zovu::lockstep

namespace zovu::simulation {

using namespace lockstep;

}  // namespace zovu::simulation
