#include "platform/relay/protocol/ClosedTick.h"

#include <algorithm>

#include "platform/relay/protocol/Wire.h"

// A tick is a mask of the present slots, a mask of those with a payload, and then each slot's input and payload.

namespace zovu::relay {

void AppendTick(Bytes& packed, const ClosedTick& tick, const MatchTerms& terms) {
    uint8_t present = 0;
    uint8_t attached = 0;
    for (int slot = 0; slot < terms.SlotCount; ++slot) {
        present |= tick[slot].IsPresent << slot;
        attached |= tick[slot].Attachment.has_value() << slot;
    }

    WireWriter writer(packed);
    writer.Write(present);
    writer.Write(attached);
    for (const ClosedSlot& slot : std::span(tick).first(terms.SlotCount)) {
        if (slot.IsPresent) writer.WriteRaw(std::span(slot.Input).first(terms.InputSize));
        if (slot.Attachment) writer.Write(*slot.Attachment);
    }
}

std::vector<ClosedTick> UnpackTicks(ByteView packed, const MatchTerms& terms) {
    std::vector<ClosedTick> ticks;
    for (WireReader reader(packed); !reader.IsAtEnd();) {
        const auto present = reader.Read<uint8_t>();
        const auto attached = reader.Read<uint8_t>();
        ClosedTick& tick = ticks.emplace_back();
        for (int slot = 0; slot < terms.SlotCount; ++slot) {
            if (present & (1 << slot)) {
                tick[slot].IsPresent = true;
                std::ranges::copy(reader.ReadRaw(terms.InputSize), tick[slot].Input.begin());
            }
            if (attached & (1 << slot)) tick[slot].Attachment = reader.Read<Payload>();
        }
    }
    return ticks;
}

}  // namespace zovu::relay
