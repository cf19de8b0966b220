#include "platform/relay/server/Seat.h"

#include <algorithm>

namespace zovu::relay {
namespace {

/// No client runs further ahead of the relay than this.
constexpr Tick kMaxLeadTicks = 2 * kTicksPerSecond;

/// A client sends a payload per tick at most, but a stalled connection delivers many at once.
constexpr size_t kMaxWaitingPayloads = 1024;
constexpr size_t kMaxWaitingBytes = 128 * 1024;

}  // namespace

Tick Seat::Take(Tick nextTick) {
    firstTick_ = std::max(nextTick, restedAt_);
    return *firstTick_;
}

void Seat::Vacate() {
    const Tick restedAt = restedAt_;
    *this = {};
    restedAt_ = restedAt;
}

void Seat::AddInput(Tick tick, ByteView input, Tick nextTick) {
    if (tick > heldInputTick_ && tick <= nextTick + kMaxLeadTicks) {
        if (const auto [entry, isNew] = inputs_.try_emplace(tick); isNew) {
            std::ranges::copy(input, entry->second.begin());
        }
    }
}

void Seat::AddPayload(message::Submit submit, Tick nextTick) {
    if (submit.Sequence != nextSequence_) return;
    ++nextSequence_;
    payloadBytes_ += submit.Content.Data.size();
    if (payloads_.size() >= kMaxWaitingPayloads || payloadBytes_ > kMaxWaitingBytes) {
        throw ProtocolError("too many commands waiting");
    }
    submit.EarliestTick = std::min(submit.EarliestTick, nextTick + kMaxLeadTicks);
    payloads_.push_back(std::move(submit));
}

ClosedSlot Seat::Close(Tick tick) {
    if (!firstTick_ || tick < *firstTick_) return {};
    restedAt_ = tick + kSlotRestTicks + 1;

    while (!inputs_.empty() && inputs_.begin()->first <= tick) {
        std::tie(heldInputTick_, heldInput_) = *inputs_.begin();
        inputs_.erase(inputs_.begin());
    }
    ClosedSlot slot{.IsPresent = true, .Input = heldInput_};
    if (!payloads_.empty() && payloads_.front().EarliestTick <= tick) {
        slot.Attachment = std::move(payloads_.front().Content);
        payloadBytes_ -= slot.Attachment->Data.size();
        payloads_.pop_front();
    }
    return slot;
}

}  // namespace zovu::relay
