/*
 * Checks over real loopback sockets that a DatagramBatch turns the ENet socket calls made during a
 * pass into few system calls. Sends and receives name just a socket handle; the batch is given
 * that handle when it is built, and the scope of a Pass object marks where the pass begins and
 * ends. One test batches the sending side, the other the receiving side. Both compare the
 * datagrams by number and then read the counts from SystemCalls().
 */
#include <gmock/gmock.h>

#include "platform/relay/protocol/Basics.h"
#include "platform/relay/transport/DatagramBatch.h"

namespace zovu::relay {
namespace {

using namespace testing;

/// A UDP socket on a free loopback port, which does not block.
struct Socket {
    Socket() {
        [[maybe_unused]] static const int initialised = enet_initialize();
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        Handle = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (Handle == ENET_SOCKET_NULL || enet_socket_bind(Handle, &address) != 0) {
            throw std::runtime_error("Cannot bind a socket on loopback");
        }
        enet_socket_set_option(Handle, ENET_SOCKOPT_NONBLOCK, 1);
        // The socket was bound with port 0, which leaves the choice to the system, so the real
        // port has to be read back before Send can aim at it.
        enet_socket_get_address(Handle, &Address);
    }
    ~Socket() { enet_socket_destroy(Handle); }

    // A copy would destroy the same handle a second time.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    /// Gives 0 once nothing more has come.
    int Receive(Bytes& datagram, ENetAddress& from) const {
        datagram.resize(ENET_PROTOCOL_MAXIMUM_MTU);
        ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
        const int size = enet_socket_receive(Handle, &from, &buffer, 1);
        // A negative result would turn into a huge length in resize, so an error leaves the
        // datagram empty, as a read without data does.
        datagram.resize(std::max(size, 0));
        return size;
    }

    ENetSocket Handle = ENET_SOCKET_NULL;
    ENetAddress Address{};
};

/// A datagram of its own length and content for each number, small enough that a socket's buffer holds a hundred.
Bytes DatagramNumbered(int number) {
    // Number 0 gives 1 byte, 6 gives 1 + 6 * 30 = 181 and 7 is back at 1, so neighbours differ in
    // length as well as in content.
    return Bytes(1 + number % 7 * 30, static_cast<uint8_t>(number));
}

void Send(const Socket& from, const Socket& to, ByteView datagram) {
    // In two pieces, as ENet gathers a header and its commands.
    const size_t half = datagram.size() / 2;
    const ENetBuffer pieces[] = {
        {.data = const_cast<uint8_t*>(datagram.data()), .dataLength = half},
        {.data = const_cast<uint8_t*>(datagram.data() + half), .dataLength = datagram.size() - half}};
    ASSERT_EQ(enet_socket_send(from.Handle, &to.Address, pieces, 2), static_cast<int>(datagram.size()));
}

TEST(DatagramBatchTest, APassSendsItsDatagramsAsTheyWereInOneCallWhenItEnds) {
    constexpr int kCount = 100;
    const Socket sender;
    const Socket receiver;
    DatagramBatch batch(sender.Handle);
    Bytes datagram;
    ENetAddress from{};
    {
        const DatagramBatch::Pass pass(&batch);
        // The vector behind each datagram is gone at the end of its statement, while the sending
        // waits for the end of the pass.
        for (int number = 0; number < kCount; ++number) Send(sender, receiver, DatagramNumbered(number));
        EXPECT_EQ(receiver.Receive(datagram, from), 0);
    }
    EXPECT_EQ(batch.SystemCalls().SendCalls, 1);
    for (int number = 0; number < kCount; ++number) {
        ASSERT_GT(receiver.Receive(datagram, from), 0) << number;
        EXPECT_EQ(datagram, DatagramNumbered(number));
        EXPECT_THAT(from, FieldsAre(sender.Address.host, sender.Address.port));
    }
    EXPECT_EQ(receiver.Receive(datagram, from), 0);

    // Outside a pass, the socket sends at once.
    Send(sender, receiver, DatagramNumbered(1));
    EXPECT_GT(receiver.Receive(datagram, from), 0);
    EXPECT_EQ(batch.SystemCalls().SendCalls, 1);
}

TEST(DatagramBatchTest, APassReceivesManyToACallInOrderAndPassesOverWhatIsTooLong) {
    constexpr int kCount = 100;
    const Socket sender;
    const Socket receiver;
    DatagramBatch batch(receiver.Handle);
    for (int number = 0; number < kCount; ++number) {
        Send(sender, receiver, DatagramNumbered(number));
        if (number == 50) Send(sender, receiver, Bytes(ENET_PROTOCOL_MAXIMUM_MTU + 1));
    }

    std::vector<Bytes> received;
    {
        const DatagramBatch::Pass pass(&batch);
        Bytes datagram;
        ENetAddress from{};
        // The loop ends at the first result that is not positive, so a too long datagram reported
        // as an error would leave 51 entries here, numbers 0 to 50.
        while (receiver.Receive(datagram, from) > 0) {
            received.push_back(datagram);
            EXPECT_THAT(from, FieldsAre(sender.Address.host, sender.Address.port));
        }
    }
    ASSERT_EQ(received.size(), kCount);
    for (int number = 0; number < kCount; ++number) EXPECT_EQ(received[number], DatagramNumbered(number));
    EXPECT_EQ(batch.SystemCalls().ReceiveCalls, 2);
}

}  // namespace
}  // namespace zovu::relay
