#include <gmock/gmock.h>

#include "platform/relay/server/Seat.h"

namespace zovu::relay {
namespace {

InputBytes Input(uint8_t value) {
    return {value};
}

uint8_t Closed(Seat& seat, Tick tick) {
    return seat.Close(tick).Input[0];
}

TEST(SeatTest, EachTickTakesTheFirstCopyOfItsInputAndALateOneBecomesTheInputToRepeat) {
    Seat seat;
    const Tick first = seat.Take(10);
    seat.AddInput(first, Input(1), first);
    seat.AddInput(first, Input(9), first);
    seat.AddInput(first + 2, Input(3), first);
    EXPECT_EQ(seat.ReceivedUpTo(), first);

    EXPECT_EQ(Closed(seat, first), 1);
    EXPECT_EQ(Closed(seat, first + 1), 1);  // Missing: the last one repeats.
    seat.AddInput(first + 1, Input(2), first + 2);
    EXPECT_EQ(seat.ReceivedUpTo(), first + 2);
    EXPECT_EQ(Closed(seat, first + 2), 3);

    // Late for its tick, but later than the one held: it is repeated from the next tick on.
    EXPECT_EQ(Closed(seat, first + 3), 3);
    seat.AddInput(first + 3, Input(4), first + 4);
    EXPECT_EQ(Closed(seat, first + 4), 4);
    seat.AddInput(first + 3, Input(7), first + 5);
    EXPECT_EQ(Closed(seat, first + 5), 4);
    EXPECT_EQ(seat.ReceivedUpTo(), first + 5);

    // Nothing beyond the lead that a client may have.
    seat.AddInput(first + 6 + 128, Input(8), first + 6);
    EXPECT_EQ(Closed(seat, first + 6), 4);
}

}  // namespace
}  // namespace zovu::relay
