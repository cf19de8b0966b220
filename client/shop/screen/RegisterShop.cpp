/*
 * Enters the shop's components into the engine's component registry: the shop screen with its
 * cards, the daily bonuses, the battle pass and the roulette. It does nothing else and creates
 * none of them.
 */
#include "client/shop/screen/RegisterShop.h"

#include "client/shop/battlepass/UIBattlePass.h"
#include "client/shop/battlepass/UIButtonBattlePass.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "client/shop/daily/UIDailyButton.h"
#include "client/shop/daily/UIDailyGetAllBonusesProvider.h"
#include "client/shop/daily/UIDailyModal.h"
#include "client/shop/roulette/RouletteController.h"
#include "client/shop/roulette/RouletteInfoView.h"
#include "client/shop/roulette/RouletteResultView.h"
#include "client/shop/roulette/RouletteScrollView.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "client/shop/screen/UIShop.h"
#include "client/shop/screen/UIShopButton.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

// A component added to the shop needs a line of its own here to be registered along with the rest.
void RegisterShop() {
    ZOVU_REGISTER_COMPONENT(ShopManager);
    ZOVU_REGISTER_COMPONENT(ShopItem);
    ZOVU_REGISTER_COMPONENT(UIShop);
    ZOVU_REGISTER_COMPONENT(UIShopButton);
    ZOVU_REGISTER_COMPONENT(UIGetMultipleItemsSuccessWindow);
    ZOVU_REGISTER_COMPONENT(DailyBonusManager);
    ZOVU_REGISTER_COMPONENT(UIDailyGetAllBonusesProvider);
    ZOVU_REGISTER_COMPONENT(UIDailyButton);
    ZOVU_REGISTER_COMPONENT(UIDailyModal);
    // This class has no include of its own above; its declaration arrives through one of the other
    // headers.
    ZOVU_REGISTER_COMPONENT(UIDailyRewardGetAllSuccessWindow);
    ZOVU_REGISTER_COMPONENT(UIButtonBattlePass);
    ZOVU_REGISTER_COMPONENT(UIBattlePass);
    // The roulette classes live in a nested namespace, so they are registered through the template
    // with the name spelled out, which keeps the namespace out of the registered name.
    engine::ComponentRegistry::Instance().Register<roulette::RouletteController>("RouletteController");
    engine::ComponentRegistry::Instance().Register<roulette::RouletteScrollView>("RouletteScrollView");
    engine::ComponentRegistry::Instance().Register<roulette::RouletteResultView>("RouletteResultView");
    engine::ComponentRegistry::Instance().Register<roulette::RouletteInfoView>("RouletteInfoView");
}

}  // namespace zovu::client
