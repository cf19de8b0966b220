#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/OwnedSkins.h"
#include "platform/engine/core/Random.h"
#include "tests/client/shop/screen/ShopTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class RouletteScreens : public ShopTestBase {
protected:
    void OpenChest(const QString& productId) {
        TapBuy(productId);
        Advance(0.6);
    }
};

TEST_F(RouletteScreens, ChestPanelsWheelAndResults) {
    CurrencyManager::Instance().SaveCoins(2400);
    OpenShop();
    Reveal("buy-chest_gold");
    Screenshot("chest-cards");
    OpenChest("chest_gold");
    Screenshot("chest-single");
    Tap("RouletteInfoView/closeButton");
    Advance(0.3);

    MultipleItemsProvider::PurchaseItem("chest_coins", std::chrono::hours(24));
    OpenChest("chest_coins");
    Screenshot("chest-limited");

    Random::Script({0});
    Tap("rouletteBuyButton");
    Advance(4);
    Screenshot("wheel-spinning");
    Advance(6.5);
    Screenshot("result-skin");
    Tap("rouletteNotNowButton");
    Step();
    Tap("rouletteTakeButton");
    Advance(0.5);

    Random::Script({0.999});
    ShopManager::Instance()->BuyProduct("chest_coins");
    Advance(10.5);
    Screenshot("result-gems");
    Tap("rouletteTakeButton");
    Advance(0.5);

    OpenChest("chest_coins");
    Advance(1.2);
    Screenshot("chest-sold-out");
}

}  // namespace
}  // namespace zovu::client
