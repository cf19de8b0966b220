/*
 * Photographs the chest panels, the wheel and the results in one continuous run. The order
 * matters: the coin chest allows three purchases, and the run uses them one by one until its panel
 * is sold out.
 */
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

    // Recorded without a payment, as the first of the three purchases, so that the panel shows one
    // used.
    MultipleItemsProvider::PurchaseItem("chest_coins", std::chrono::hours(24));
    OpenChest("chest_coins");
    Screenshot("chest-limited");

    Random::Script({0});
    Tap("rouletteBuyButton");
    Advance(4);
    Screenshot("wheel-spinning");
    // Coming to rest on the prize (each screenshot lets the game run a little): the drawn cell's tooltip.
    Advance(3.4);
    TapAt(CenterOf("rouletteStrip"));
    Step();
    Screenshot("wheel-tooltip-selected");
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteWearButton"); }, 3));
    Screenshot("result-skin");
    Tap("rouletteNotNowButton");
    Step();
    Tap("rouletteTakeButton");
    Advance(0.5);

    Random::Script({0.999});
    // The third purchase, made without the panel; 0.999 draws the last entry, gems.
    ShopManager::Instance()->BuyProduct("chest_coins");
    // Near its rest, the tooltip of the cell after the prize.
    Advance(8.2);
    QQuickItem& strip = Item("rouletteStrip");
    // cellWidth is in the strip's own units and taps are in window units: a strip 1000 wide that
    // covers 500 in the window halves it.
    const double cellWidth =
        strip.property("cellWidth").toDouble() * GameWindow().AreaOf(&strip).width() / strip.width();
    TapAt(CenterOf("rouletteStrip") + QPointF(cellWidth, 0));
    Step();
    Screenshot("wheel-tooltip");
    Advance(1.5);
    Screenshot("result-gems");
    Tap("rouletteTakeButton");
    Advance(0.5);

    OpenChest("chest_coins");
    Advance(1.2);
    Screenshot("chest-sold-out");
}

}  // namespace
}  // namespace zovu::client
