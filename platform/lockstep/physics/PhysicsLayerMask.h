#pragma once

#include <cstdint>

#include "platform/lockstep/frame/types/Describe.h"

namespace zovu::lockstep {

/// One bit for each of the 32 layers.
struct PhysicsLayerMask {
    uint32_t Bits = 0;

    static constexpr PhysicsLayerMask All() { return {UINT32_MAX}; }
};
ZOVU_FIELDS(PhysicsLayerMask, Bits)

}  // namespace zovu::lockstep
