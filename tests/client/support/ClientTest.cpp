#include "tests/client/support/ClientTest.h"

#include "client/app/Game.h"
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
    RegisterFeatures();
}

}  // namespace zovu::client
