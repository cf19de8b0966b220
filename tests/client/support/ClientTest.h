#pragma once

#include "tests/support/UiTest.h"

namespace zovu::client {

/// An application with every feature registered, fake services and no scene loaded: for the tests of one store,
/// component or window.
class ClientTest : public engine::UiTest {
protected:
    ClientTest();

    void RestartApplication() override;

private:
    void PrepareApplication();
};

}  // namespace zovu::client
