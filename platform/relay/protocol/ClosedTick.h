#pragma once

#include <array>

#include "platform/relay/protocol/Limits.h"
#include "platform/relay/protocol/MatchMessages.h"

namespace zovu::relay {

/// One player's input for one tick. Only the match's `InputSize` first bytes count.
using InputBytes = std::array<uint8_t, kMaxInputBytes>;

struct ClosedSlot {
    bool IsPresent = false;
    InputBytes Input{};
    std::optional<Payload> Attachment;
};

/// What the relay decided for one tick. Every peer simulates exactly this.
using ClosedTick = std::array<ClosedSlot, kMaxSlots>;

void AppendTick(Bytes& packed, const ClosedTick& tick, const MatchTerms& terms);

/// Reads back a run of `AppendTick`. Throws `ProtocolError` on anything else.
std::vector<ClosedTick> UnpackTicks(ByteView packed, const MatchTerms& terms);

}  // namespace zovu::relay
