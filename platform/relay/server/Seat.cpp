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
    closedUpTo_ = receivedUpTo_ = *firstTick_ - 1;
    return *firstTick_;
}

void Seat::Vacate() {
    const Tick restedAt = restedAt_;
    *this = {};
    restedAt_ = restedAt;
}

void Seat::AddInput(Tick tick, ByteView input, Tick nextTick) {
    static_assert(kInputWindow > kMaxLeadTicks + 1);
    if (tick <= heldInputTick_ || tick > nextTick + kMaxLeadTicks) return;
    // The first copy of an input to arrive is the one that counts.
    const bool isLate = tick <= closedUpTo_;
    TimedInput& entry = isLate ? late_ : inputs_[tick % kInputWindow];
    if (isLate ? tick > entry.At : tick != entry.At) {
        entry.At = tick;
        std::ranges::copy(input, entry.Input.begin());
        AdvanceReceived();
    }
}

void Seat::AdvanceReceived() {
    receivedUpTo_ = std::max(receivedUpTo_, closedUpTo_);
    while (inputs_[(receivedUpTo_ + 1) % kInputWindow].At == receivedUpTo_ + 1) ++receivedUpTo_;
}

void Seat::Hold(const TimedInput& input) {
    heldInputTick_ = input.At;
    heldInput_ = input.Input;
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

    // The latest input up to this tick, which is nearly always this tick's own.
    const Tick oldest = std::max({closedUpTo_ + 1, tick - kInputWindow + 1, heldInputTick_ + 1});
    bool isFound = false;
    for (Tick at = tick; at >= oldest && !isFound; --at) {
        const TimedInput& entry = inputs_[at % kInputWindow];
        if (entry.At == at) {
            Hold(entry);
            isFound = true;
        }
    }
    if (!isFound && late_.At > heldInputTick_) Hold(late_);
    late_ = {};
    closedUpTo_ = tick;
    AdvanceReceived();

    ClosedSlot slot{.IsPresent = true, .Input = heldInput_};
    if (!payloads_.empty() && payloads_.front().EarliestTick <= tick) {
        slot.Attachment = std::move(payloads_.front().Content);
        payloadBytes_ -= slot.Attachment->Data.size();
        payloads_.pop_front();
    }
    return slot;
}

}  // namespace zovu::relay
