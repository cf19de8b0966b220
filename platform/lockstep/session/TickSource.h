#pragma once

#include <chrono>
#include <functional>

#include "platform/lockstep/frame/RuntimeConfig.h"
#include "platform/lockstep/frame/TickInput.h"

namespace zovu::lockstep {

class SimGame;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
/// Counts both ticks and nanoseconds exactly.
using SessionTime = std::common_type_t<Ticks, std::chrono::nanoseconds>;

/// Asked once for each tick that the local player contributes to.
using InputPoll = std::function<PackedInput()>;

/// Where a session's ticks come from: the device's own clock, or a relay.
class TickSource {
public:
    virtual ~TickSource() = default;

    /// Verifies and predicts the ticks that have become due in this much time.
    virtual void Advance(SimGame& game, SessionTime elapsed, const InputPoll& pollInput) = 0;
    /// How far time has moved past the predicted frame, as a share of a tick.
    virtual float TickProgress() const = 0;

    /// Whether the game has reached the local peer's first tick. The `Advance` that gets it there takes no input.
    virtual bool HasStarted() const { return true; }
    /// Whether the source gave up waiting for that.
    virtual bool HasStartTimedOut() const { return false; }
    /// The session is over, and `Advance` will not be called again.
    virtual void Stop() {}
};

}  // namespace zovu::lockstep
