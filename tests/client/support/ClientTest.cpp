#include "tests/client/support/ClientTest.h"

#include "client/app/Game.h"

namespace zovu::client {

ClientTest::ClientTest() { RegisterFeatures(); }

}  // namespace zovu::client
