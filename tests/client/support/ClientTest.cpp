#include "tests/client/support/ClientTest.h"

#include "client/app/Game.h"

namespace zovu::client {

ClientTest::ClientTest() {
    PrepareApplication();
}

void ClientTest::RestartApplication() {
    UiTest::RestartApplication();
    PrepareApplication();
}

void ClientTest::PrepareApplication() {
    RegisterFeatures();
}

}  // namespace zovu::client
