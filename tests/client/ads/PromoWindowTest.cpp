/*
 * Follows the no-ads offer through a steal match: when its button appears, how the window opens by
 * button, key or call, and what a purchase does to both. The window manager's count of open
 * windows is checked along the way, because a window left in that count would keep the controls
 * from the player.
 */
#include "client/ads/Ads.h"
#include "client/ads/promo/PromoWindowController.h"
#include "client/ads/promo/PromoWindowView.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "platform/engine/scene/World.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kWindow = "PromoWindowView";
constexpr const char* kButton = "promoButton";

class PromoWindowTest : public StealWorldTest {
protected:
    void SetUp() override { PlaySteal(); }

    // Sends the signal of the lock window's closing directly, with no need to tap through that
    // window.
    void CloseLockWindow() { emit FindComponent<StealBlockAdWindowController>() -> OnWindowClosed(); }
};

TEST_F(PromoWindowTest, TheButtonComesAfterTheLockWindowWhileAdsAreOn) {
    EXPECT_FALSE(IsShown(kButton));
    CloseLockWindow();
    Step();
    EXPECT_TRUE(IsShown(kButton));

    // Buying no-ads while the offer is open closes it, gives the controls back and hides the button.
    Tap(kButton);
    EXPECT_TRUE(IsShown(kWindow));
    EXPECT_TRUE(WindowManager::Instance()->HasOpenWindows());
    Ads::Instance()->PurchaseAds();
    Step();
    EXPECT_FALSE(IsShown(kWindow));
    EXPECT_FALSE(IsShown(kButton));
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());

    // Closing the lock window is what first brought up the button; with the ads off, it must not
    // do so again.
    CloseLockWindow();
    Step();
    EXPECT_FALSE(IsShown(kButton));
    // The key opens the offer all the same, which says that the ads are off.
    PressKey(Qt::Key_P);
    EXPECT_TRUE(IsShown(kWindow));
    EXPECT_FALSE(IsEnabled("PromoWindowView/buyButton"));
}

TEST_F(PromoWindowTest, OpeningTwiceCountsOneWindowAndBuyingGoesThroughTheStore) {
    auto& store = services::FakeStore::Instance();
    // The store has not been set up yet, so the window can open but has nothing to sell.
    Step();
    PressKey(Qt::Key_P);
    ASSERT_TRUE(IsShown(kWindow));
    EXPECT_FALSE(IsEnabled("PromoWindowView/buyButton")) << "while the store does not sell it";
    Tap("PromoWindowView/closeButton");
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());

    store.Initialize({{PromoWindowController::kNoAdsProduct, services::ProductType::NonConsumable}});
    Step(2);
    // Were the second call counted as another window, the single close after the purchase would
    // leave one open and the last check would fail.
    FindComponent<PromoWindowController>()->ShowWindow();
    FindComponent<PromoWindowController>()->ShowWindow();
    Step();
    // A double tap, both within one frame, buys once.
    FindComponent<PromoWindowView>()->RequestBuy();
    FindComponent<PromoWindowView>()->RequestBuy();
    // The frames let the purchase go through the store and come back, which switches the ads off
    // and closes the window.
    Step(3);
    EXPECT_EQ(store.Purchases, QStringList{PromoWindowController::kNoAdsProduct});
    EXPECT_TRUE(Ads::Instance()->IsPurchase());
    EXPECT_FALSE(IsShown(kWindow));
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());
}

}  // namespace
}  // namespace zovu::client
