#include "platform/relay/protocol/ClosedTick.h"

#include <algorithm>

#include "platform/relay/protocol/Wire.h"

// A tick opens with a byte that gives the width of its inputs (high four bits) and says whether every slot is present
// (bit 0) and whether any has a payload (bit 1). The mask of the present slots follows unless all are, and the mask of
// those with a payload if any has one. Then come each slot's input, cut to the width, and payload.

namespace zovu::relay {
namespace {

constexpr uint8_t kAllPresent = 1;
constexpr uint8_t kAttached = 2;
constexpr int kWidthShift = 4;

}  // namespace

void AppendTick(Bytes& packed, const ClosedTick& tick, const MatchTerms& terms) {
    const auto slots = std::span(tick).first(terms.SlotCount);
    uint8_t present = 0;
    uint8_t attached = 0;
    std::array<InputBytes, kMaxSlots> inputs{};
    for (int slot = 0; slot < terms.SlotCount; ++slot) {
        present |= slots[slot].IsPresent << slot;
        attached |= slots[slot].Attachment.has_value() << slot;
        if (slots[slot].IsPresent) inputs[slot] = slots[slot].Input;
    }
    const size_t width = InputWidth(std::span(inputs).first(terms.SlotCount), terms.InputSize);
    const bool isFull = present == (1 << terms.SlotCount) - 1;

    WireWriter writer(packed);
    writer.Write(static_cast<uint8_t>(width << kWidthShift | (attached ? kAttached : 0) | (isFull ? kAllPresent : 0)));
    if (!isFull) writer.Write(present);
    if (attached) writer.Write(attached);
    for (const ClosedSlot& slot : slots) {
        if (slot.IsPresent) writer.WriteRaw(std::span(slot.Input).first(width));
        if (slot.Attachment) writer.Write(*slot.Attachment);
    }
}

std::vector<ClosedTick> UnpackTicks(ByteView packed, const MatchTerms& terms) {
    std::vector<ClosedTick> ticks;
    for (WireReader reader(packed); !reader.IsAtEnd();) {
        const auto header = reader.Read<uint8_t>();
        const size_t width = header >> kWidthShift;
        if (width > terms.InputSize) throw ProtocolError("malformed ticks");
        const auto present =
            header & kAllPresent ? static_cast<uint8_t>((1 << terms.SlotCount) - 1) : reader.Read<uint8_t>();
        const auto attached = header & kAttached ? reader.Read<uint8_t>() : uint8_t{0};
        ClosedTick& tick = ticks.emplace_back();
        for (int slot = 0; slot < terms.SlotCount; ++slot) {
            if (present & (1 << slot)) {
                tick[slot].IsPresent = true;
                std::ranges::copy(reader.ReadRaw(width), tick[slot].Input.begin());
            }
            if (attached & (1 << slot)) tick[slot].Attachment = reader.Read<Payload>();
        }
    }
    return ticks;
}

size_t InputWidth(std::span<const InputBytes> inputs, size_t inputSize) {
    size_t width = 0;
    for (const InputBytes& input : inputs) {
        for (size_t byte = width; byte < inputSize; ++byte) {
            if (input[byte] != 0) width = byte + 1;
        }
    }
    return width;
}

void PackInputs(Bytes& packed, std::span<const InputBytes> inputs, size_t inputSize) {
    const size_t width = std::max<size_t>(1, InputWidth(inputs, inputSize));
    packed.push_back(static_cast<uint8_t>(width));
    for (const InputBytes& input : inputs) packed.insert(packed.end(), input.begin(), input.begin() + width);
}

}  // namespace zovu::relay
