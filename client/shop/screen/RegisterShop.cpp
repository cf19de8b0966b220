#include "client/shop/screen/RegisterShop.h"

#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "client/shop/screen/UIShop.h"
#include "client/shop/screen/UIShopButton.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterShop() {
    ZOVU_REGISTER_COMPONENT(ShopManager);
    ZOVU_REGISTER_COMPONENT(ShopItem);
    ZOVU_REGISTER_COMPONENT(UIShop);
    ZOVU_REGISTER_COMPONENT(UIShopButton);
    ZOVU_REGISTER_COMPONENT(UIGetMultipleItemsSuccessWindow);
}

}  // namespace zovu::client
