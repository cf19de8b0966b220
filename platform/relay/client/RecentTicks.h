#pragma once

#include <deque>

#include "platform/lockstep/frame/TickInput.h"
#include "platform/relay/protocol/Limits.h"

namespace zovu::relay {

/// The last verified ticks, so that a peer can verify them again from another peer's frame.
class RecentTicks {
public:
    /// A tick that does not follow the last one starts the record afresh.
    void Add(Tick tick, lockstep::TickInput input) {
        if (tick != first_ + std::ssize(ticks_)) {
            ticks_.clear();
            first_ = tick;
        }
        ticks_.push_back(std::move(input));
        if (ticks_.size() > kKeptTicks) {
            ticks_.pop_front();
            ++first_;
        }
    }

    /// Whether all ticks from `first` to `last` are kept; true for none.
    bool Covers(Tick first, Tick last) const {
        return first > last || (first >= first_ && last < first_ + std::ssize(ticks_));
    }

    /// The tick must be one of those kept.
    const lockstep::TickInput& At(Tick tick) const { return ticks_[tick - first_]; }

private:
    static constexpr size_t kKeptTicks = 10 * kTicksPerSecond;

    std::deque<lockstep::TickInput> ticks_;
    Tick first_ = 0;
};

}  // namespace zovu::relay
