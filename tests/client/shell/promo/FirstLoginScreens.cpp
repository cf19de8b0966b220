/*
 * Captures the promo once its skip button can be tapped, then the gift that follows.
 */
#include "tests/client/shell/promo/FirstLoginTest.h"

namespace zovu::client {
namespace {

using FirstLoginScreens = FirstLoginTest;

TEST_F(FirstLoginScreens, PromoAndGift) {
    BootFirstTime();
    Advance(5.2);
    Screenshot("promo");
    Tap("skipButton");
    Screenshot("gift");
}

}  // namespace
}  // namespace zovu::client
