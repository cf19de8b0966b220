#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

struct BotBlackboardInitializer : ConfigAsset {};
ZOVU_FIELDS(BotBlackboardInitializer)

}  // namespace zovu::lockstep
