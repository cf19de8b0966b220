#include "tests/client/support/ClientTest.h"

#include "client/app/Game.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "platform/relay/transport/FakeNetwork.h"
#include "tests/support/services/Fake.h"

namespace zovu::client {

ClientTest::ClientTest() {
    PrepareApplication();
}

void ClientTest::RestartApplication() {
    UiTest::RestartApplication();
    PrepareApplication();
}

void ClientTest::PrepareApplication() {
    services::ProvideFakeServices();
    // Nobody listens there, and no test reaches a relay that happens to run on this machine.
    UseNetwork(engine::App().Provide<relay::FakeNetwork>());
    RegisterFeatures();
}

void ClientTest::UseNetwork(relay::FakeNetwork& network) {
    RealtimeNetwork::Instance() = {.Dialer = network.GetDialer(), .Clock = network.GetClock(), .ServesThreads = false};
}

}  // namespace zovu::client
