/*
 * Opens the shop screen, which is found even while inactive; without one in the scene the press
 * does nothing.
 */
#include "client/shop/screen/UIShopButton.h"

#include "client/shop/screen/UIShop.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void UIShopButton::OpenShop() const {
    if (UIShop* shop = FindComponent<UIShop>(Inactive::Include)) shop->SetShown(true);
}

}  // namespace zovu::client

#include "moc_UIShopButton.cpp"
