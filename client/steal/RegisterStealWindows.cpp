/*
 * Enters the component types of the Steal mode's HUD, windows, buttons and shop purchases in the
 * engine's component registry. It is one flat list without conditions, and the blank lines only
 * group related types. Each type is named directly, so one of the includes has to declare it.
 */
#include "client/steal/RegisterStealWindows.h"

#include "client/ads/promo/PromoButtonView.h"
#include "client/ads/promo/PromoWindowController.h"
#include "client/ads/promo/PromoWindowView.h"
#include "client/steal/collections/MemesCollectionsButtonView.h"
#include "client/steal/collections/MemesCollectionsWindowController.h"
#include "client/steal/collections/MemesCollectionsWindowView.h"
#include "client/steal/hud/GuaranteedSpawnView.h"
#include "client/steal/hud/StealCurrencyBar.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "client/steal/lock/StealBlockAdWindowView.h"
#include "client/steal/rebirth/RebirthButton.h"
#include "client/steal/rebirth/RebirthWindowController.h"
#include "client/steal/rebirth/RebirthWindowView.h"
#include "client/steal/shop/InGameShopWindowController.h"
#include "client/steal/shop/LuckyBlockInfoWindowView.h"
#include "client/steal/shop/ServerLuckInGameShopItem.h"
#include "client/steal/shop/StealPurchaseables.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterStealWindows() {
    ZOVU_REGISTER_COMPONENT(GuaranteedSpawnView);
    ZOVU_REGISTER_COMPONENT(StealCurrencyBar);
    ZOVU_REGISTER_COMPONENT(StealBlockAdWindowController);
    ZOVU_REGISTER_COMPONENT(StealBlockAdWindowView);
    // The promo types are registered here as well, although their headers are kept with the ads.
    ZOVU_REGISTER_COMPONENT(PromoButtonView);
    ZOVU_REGISTER_COMPONENT(PromoWindowController);
    ZOVU_REGISTER_COMPONENT(PromoWindowView);

    // Collections and rebirth each bring three types: a button, a window controller and a window
    // view.
    ZOVU_REGISTER_COMPONENT(MemesCollectionsButtonView);
    ZOVU_REGISTER_COMPONENT(MemesCollectionsWindowController);
    ZOVU_REGISTER_COMPONENT(MemesCollectionsWindowView);
    ZOVU_REGISTER_COMPONENT(RebirthButton);
    ZOVU_REGISTER_COMPONENT(RebirthWindowController);
    ZOVU_REGISTER_COMPONENT(RebirthWindowView);

    // InGameShopItem and InGameShopWindowView have no include of their own name above; they are
    // declared through other headers there, so an include that looks unneeded may be what this
    // block rests on.
    ZOVU_REGISTER_COMPONENT(InGameShopItem);
    ZOVU_REGISTER_COMPONENT(InGameShopWindowController);
    ZOVU_REGISTER_COMPONENT(InGameShopWindowView);
    ZOVU_REGISTER_COMPONENT(LuckyBlockInfoWindowView);
    ZOVU_REGISTER_COMPONENT(ServerLuckInGameShopItem);
    // The four purchase types from here on have no headers named after them either.
    ZOVU_REGISTER_COMPONENT(StealAdditionalSlotInGamePurchaseable);
    ZOVU_REGISTER_COMPONENT(StealCashInGamePurchaseable);
    ZOVU_REGISTER_COMPONENT(StealLuckyBlockInGamePurchaseable);
    ZOVU_REGISTER_COMPONENT(StealServerLuckInGamePurchaseable);
}

}  // namespace zovu::client
