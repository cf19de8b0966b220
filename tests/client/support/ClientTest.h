#pragma once

#include "tests/support/ApplicationTest.h"

namespace zovu::client {

/// An application with every feature registered and no scene loaded: for the tests of one store, component or window.
class ClientTest : public engine::ApplicationTest {
protected:
    ClientTest();
};

}  // namespace zovu::client
