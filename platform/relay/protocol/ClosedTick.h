#pragma once

#include <algorithm>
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

/// The first bytes of an input that are not all zero in any of them: most inputs leave their high bytes empty.
size_t InputWidth(std::span<const InputBytes> inputs, size_t inputSize);

/// Consecutive inputs of one player: their width, at least 1, and then that many bytes of each.
void PackInputs(Bytes& packed, std::span<const InputBytes> inputs, size_t inputSize);

/// Calls `take` with each input of a `PackInputs`, and returns how many there were. Throws `ProtocolError` on
/// anything else.
template <typename Take>
size_t UnpackInputs(ByteView packed, size_t inputSize, Take&& take) {
    const size_t width = packed.empty() ? 0 : packed[0];
    if (width == 0 || width > inputSize || (packed.size() - 1) % width != 0) throw ProtocolError("malformed inputs");
    size_t count = 0;
    for (ByteView rest = packed.subspan(1); !rest.empty(); rest = rest.subspan(width), ++count) {
        InputBytes input{};
        std::copy_n(rest.begin(), width, input.begin());
        take(input);
    }
    return count;
}

}  // namespace zovu::relay
