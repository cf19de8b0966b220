/*
 * Defines a config asset type that adds no fields to its base.
 */
#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"

namespace zovu::lockstep {

struct CharacterMoverConfig : ConfigAsset {};
ZOVU_FIELDS(CharacterMoverConfig)

}  // namespace zovu::lockstep
