#pragma once

#include "platform/engine/core/Math.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::client {

/// How much of a whole duration a timer holds, from 0 to 1. Of no duration it holds nothing.
inline float TimerShare(lockstep::Fixed64 timer, lockstep::Fixed64 whole) {
    return engine::InverseLerp(0, whole.ToFloat(), timer.ToFloat());
}

}  // namespace zovu::client
