/*
 * Checks the byte format of closed ticks and of the packed inputs, by exact sizes and by reading
 * back what was written. Both store inputs at the width that the widest one needs, up to
 * InputSize, and drop high bytes that are zero throughout.
 */
#include <gmock/gmock.h>

#include "platform/relay/protocol/ClosedTick.h"

namespace zovu::relay {
namespace {

using namespace testing;

const MatchTerms kTerms{.SlotCount = 3, .InputSize = 2};
const ClosedSlot kAbsent;

ClosedSlot Present(uint8_t low, uint8_t high = 0, std::optional<Payload> attachment = {}) {
    return {.IsPresent = true, .Input = {low, high}, .Attachment = std::move(attachment)};
}

TEST(ClosedTickTest, TicksComeBackAsTheyWereAndTakeOnlyTheBytesThatTheirInputsNeed) {
    const Payload command{.Data = {7, 8, 9}};
    // The sums show what each tick costs. Three zero inputs need just the first byte; 5, 200 and 1
    // add one byte each. An absent slot adds one byte to the tick but no input, and a high byte of
    // 1 makes both present inputs two bytes wide: 1 + 1 + 2 * 2 = 6.
    const std::pair<ClosedTick, size_t> cases[] = {
        {{Present(0), Present(0), Present(0)}, 1},
        {{Present(5), Present(200), Present(1)}, 1 + 3},
        {{Present(5, 1), kAbsent, Present(1)}, 1 + 1 + 2 * 2},
        {{kAbsent, Present(3, 0, command), kAbsent}, 1 + 1 + 1 + 1 + 5},
        {{kAbsent, kAbsent, kAbsent}, 1 + 1},
    };
    Bytes run;
    for (const auto& [tick, size] : cases) {
        Bytes alone;
        AppendTick(alone, tick, kTerms);
        EXPECT_EQ(alone.size(), size);
        // The ticks are joined without separators, so each must tell by itself where it ends.
        AppendTick(run, tick, kTerms);
    }
    const std::vector<ClosedTick> unpacked = UnpackTicks(run, kTerms);
    ASSERT_EQ(unpacked.size(), std::size(cases));
    for (size_t index = 0; index < unpacked.size(); ++index) {
        for (int slot = 0; slot < kTerms.SlotCount; ++slot) {
            const ClosedSlot& expected = cases[index].first[slot];
            const ClosedSlot& actual = unpacked[index][slot];
            EXPECT_EQ(actual.IsPresent, expected.IsPresent) << index << ' ' << slot;
            EXPECT_EQ(actual.Input, expected.Input) << index << ' ' << slot;
            EXPECT_EQ(actual.Attachment.has_value(), expected.Attachment.has_value()) << index << ' ' << slot;
        }
    }
    // The loop compares only whether an attachment exists, so its content is checked here.
    EXPECT_THAT(unpacked[3][1].Attachment->Data, ElementsAre(7, 8, 9));
}

TEST(ClosedTickTest, InputsTravelAtTheWidthOfTheWidestAndMalformedOnesAreRefused) {
    const std::array<InputBytes, 3> inputs{{{1}, {0, 2}, {}}};
    Bytes packed;
    PackInputs(packed, inputs, kTerms.InputSize);
    EXPECT_THAT(packed, ElementsAre(2, 1, 0, 0, 2, 0, 0));
    std::vector<InputBytes> unpacked;
    // No count is stored; it follows from the length: (7 - 1) / 2 = 3.
    EXPECT_EQ(UnpackInputs(packed, kTerms.InputSize, [&](const InputBytes& each) { unpacked.push_back(each); }), 3);
    EXPECT_THAT(unpacked, ElementsAreArray(inputs));

    Bytes zeros;
    PackInputs(zeros, std::span(inputs).last(1), kTerms.InputSize);
    // Even all-zero inputs keep a width of 1, since at width 0 the length could not tell how many
    // there are.
    EXPECT_THAT(zeros, ElementsAre(1, 0));

    // In turn: no width at all, a width of 0, a width above InputSize, and one byte where an input
    // takes two.
    for (const Bytes& malformed : {Bytes{}, Bytes{0}, Bytes{3, 1, 1, 1}, Bytes{2, 1}}) {
        EXPECT_THROW(UnpackInputs(malformed, kTerms.InputSize, [](const InputBytes&) {}), ProtocolError);
    }
    EXPECT_THROW(UnpackTicks(Bytes{3 << 4 | 1, 1, 1, 1}, kTerms), ProtocolError);
}

}  // namespace
}  // namespace zovu::relay
