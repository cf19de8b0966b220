#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

struct BotStateMachine : ConfigAsset {};
ZOVU_FIELDS(BotStateMachine)

}  // namespace zovu::lockstep
