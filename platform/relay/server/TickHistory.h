#pragma once

#include <deque>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// The last minute of closed ticks, packed, for the peers that join, come back or missed some.
class TickHistory {
public:
    /// The latest closed tick; 0 before the first.
    Tick Latest() const { return latest_; }

    /// Whether a frame at this tick can be brought up to date from here.
    bool Continues(Tick frameTick) const { return frameTick <= latest_ && frameTick >= latest_ - std::ssize(ticks_); }

    /// The tick must be one of those kept.
    ByteView At(Tick tick) const { return ticks_[ticks_.size() - 1 - (latest_ - tick)]; }

    void Append(Bytes packedTick) {
        bytes_ += packedTick.size();
        ticks_.push_back(std::move(packedTick));
        ++latest_;
        while (ticks_.size() > kMaxTicks || bytes_ > kMaxBytes) {
            bytes_ -= ticks_.front().size();
            ticks_.pop_front();
        }
    }

private:
    static constexpr size_t kMaxTicks = 3600;
    static constexpr size_t kMaxBytes = 1024 * 1024;

    std::deque<Bytes> ticks_;
    size_t bytes_ = 0;
    Tick latest_ = 0;
};

}  // namespace zovu::relay
