/*
 * Drives the shop on the fake store into chosen states and takes a screenshot of each. Nothing is
 * asserted, so the images are the whole result, and every dialog is closed before the next card is
 * tapped.
 */
#include "client/shop/purchase/MultipleItemsProvider.h"
#include "tests/client/shop/screen/ShopTest.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {
namespace {

using services::FakeStore;

class ShopScreens : public ShopTestBase {};

TEST_F(ShopScreens, ShopInRoublesWithACountdown) {
    FakeStore::Instance().Price = 149;
    FakeStore::Instance().Currency = "₽";
    MultipleItemsProvider::PurchaseItem("free_gift", std::chrono::hours(4));
    CurrencyManager::Instance().SaveCoins(1250);
    CurrencyManager::Instance().SaveGems(35);
    OpenShop();
    Advance(1.2);
    Screenshot("shop");
    Reveal("buy-skin_crown");
    Screenshot("shop-scrolled");

    // The 35 gems do not cover this card, while the 1250 coins do cover skin_viking.
    Buy("skin_crown");
    Screenshot("shop-not-enough-gems");
    TakeDialog();
    Buy("skin_viking");
    Screenshot("shop-purchased");
}

TEST_F(ShopScreens, PackWindowAndRefusals) {
    FakeStore::Instance().InitializeError = "offline";
    OpenShop();
    Buy("no_ads");
    Screenshot("shop-store-not-ready");
    TakeDialog();

    for (int purchase = 0; purchase < 3; ++purchase)
        MultipleItemsProvider::PurchaseItem("ad_coins", std::chrono::hours(2));
    Buy("free_gift");
    TakeDialog();
    Buy("free_gift");
    Screenshot("shop-not-available");
    TakeDialog();

    // Cleared before the restart, so that the boot in OpenShop finds a store that initializes.
    FakeStore::Instance().InitializeError.clear();
    RestartApplication();
    OpenShop();
    Buy("starter_pack");
    Screenshot("pack");
}

}  // namespace
}  // namespace zovu::client
