/*
 * Captures the loading screen straight after the game starts, while its text is a single dot.
 */
#include "client/app/Game.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {
namespace {

using LoadingScreens = GameTest;

TEST_F(LoadingScreens, Boot) {
    StartGame();
    Screenshot("loading");
    EXPECT_EQ(TextOf("LoadingScreen/dots"), ".");
}

}  // namespace
}  // namespace zovu::client
