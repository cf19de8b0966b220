#include <gmock/gmock.h>

#include "platform/relay/transport/EventQueue.h"

namespace zovu::relay {
namespace {

using Kind = TransportEvent::Kind;

using Messages = std::vector<std::pair<ConnectionId, Bytes>>;

/// What a take shows, as plain values that outlast it.
Messages Shown(std::span<const PolledEvent> events) {
    Messages shown;
    for (const PolledEvent& event : events)
        shown.emplace_back(event.Connection, Bytes(event.Message.begin(), event.Message.end()));
    return shown;
}

TEST(EventQueueTest, EachTakeShowsOnlyWhatWasPushedSinceTheLastAndKeepsItWhileMoreArrives) {
    EventQueue queue;
    queue.Push(Kind::Opened, 1);
    queue.Push(Kind::Received, 1, Bytes{1, 2, 3});
    queue.Push(Kind::Received, 2, Bytes(5000, 7));
    const auto first = queue.Take();
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0].What, Kind::Opened);

    // Whatever happens while the first take is handled, such as a connection that a send closes, waits for the next.
    queue.Push(Kind::Received, 3, Bytes{9});
    queue.Push(Kind::Closed, 2);
    EXPECT_EQ(Shown(first), (Messages{{1, {}}, {1, {1, 2, 3}}, {2, Bytes(5000, 7)}}));

    const auto second = queue.Take();
    EXPECT_EQ(Shown(second), (Messages{{3, {9}}, {2, {}}}));
    EXPECT_EQ(second[1].What, Kind::Closed);

    // Storage that is used again shows nothing of an earlier poll.
    EXPECT_TRUE(queue.Take().empty());
    queue.Push(Kind::Received, 4, Bytes{4, 4});
    EXPECT_EQ(Shown(queue.Take()), (Messages{{4, {4, 4}}}));
}

}  // namespace
}  // namespace zovu::relay
