/*
 * Uses one fuzz input twice: first as bytes for the client-side decoders, then as a script that
 * picks a client, an action and its data for a relay on a fake network. The relay is updated after
 * each action, and an exception that escapes ends the run as a finding.
 */
#include <array>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/relay/protocol/ClosedTick.h"
#include "platform/relay/server/RelayServer.h"
#include "platform/relay/transport/FakeNetwork.h"

// Three clients send the relay arbitrary bytes at arbitrary times. Each can also take the next step of an honest
// client, so that the search reaches the rooms and the match. Whatever the relay answers must decode.

namespace {

using namespace zovu::relay;
using namespace zovu::relay::message;

const MatchTerms kTerms{.SlotCount = 2, .InputSize = 2};

// The order matters, as each step builds on those before it. One advance of the clock is at most 4
// * 255 = 1020 ms, so a PlayerTtl of 2 s can run out within two of them.
const std::array<ClientMessage, 5> kHonestSteps{
    Greeting{},         Login{}, JoinRandomRoom{.OrCreate = EnterRoomParams{.PlayerTtl = std::chrono::seconds(2)}},
    EnterMatch{kTerms}, Ready{},
};

struct Client {
    std::unique_ptr<Transport> Line;
    size_t NextStep = 0;
};

void ReadAsAClientWould(ByteView bytes) {
    try {
        DecodeServerMessage(bytes);
    } catch (const ProtocolError&) {
    }
    // A separate try block, so that bytes refused by the first decoder still reach this one.
    try {
        UnpackTicks(bytes, kTerms);
    } catch (const ProtocolError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAsAClientWould({data, size});

    const Endpoint address{"relay", kDefaultPort};
    FakeNetwork network;
    RelayServer relay({}, network.GetClock());
    relay.AddListener(network.Listen(address));
    std::array<Client, 3> clients;

    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        Client& client = clients[input.ConsumeIntegralInRange<size_t>(0, clients.size() - 1)];
        // Replacing the whole Client also sets NextStep back to 0, so a new connection starts
        // again from the greeting.
        if (!client.Line) client = {network.GetDialer()({.Server = address})};

        const auto action = input.ConsumeIntegralInRange(0, 2);
        if (action == 0) {
            network.Advance(std::chrono::milliseconds(4 * input.ConsumeIntegral<uint8_t>()));
        } else {
            // Once the honest steps are used up, action 1 sends arbitrary bytes as well.
            const Bytes message = action == 1 && client.NextStep < kHonestSteps.size()
                                      ? Encode(kHonestSteps[client.NextStep++])
                                      : input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange(0, 40));
            client.Line->Send(kDialledConnection, message, Delivery::Reliable);
        }
        relay.Update();

        for (const TransportEvent& event : client.Line->Poll()) {
            // No try block here on purpose of the check: a ProtocolError from the relay's own
            // answer must escape.
            if (event.What == TransportEvent::Kind::Received) DecodeServerMessage(event.Message);
            if (event.What == TransportEvent::Kind::Closed) client.Line.reset();
        }
    }
    return 0;
}
