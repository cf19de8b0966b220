#pragma once

#include "tests/support/UiTest.h"

namespace zovu::relay {
class FakeNetwork;
}

namespace zovu::client {

/// An application with every feature registered, fake services and no scene loaded: for the tests of one store,
/// component or window.
class ClientTest : public engine::UiTest {
protected:
    ClientTest();

    void RestartApplication() override;

    /// The game dials from device 0 of this network, which must outlive the application.
    static void UseNetwork(relay::FakeNetwork& network);

private:
    void PrepareApplication();
};

}  // namespace zovu::client
