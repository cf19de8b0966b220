/*
 * Keeps the no-ads button in step with the lock window and the purchase, and opens the offer on
 * request. OnStart sets the first state and makes the links that change it later; a scene without
 * the lock window never gets the first of them.
 */
#include "client/ads/promo/PromoButtonView.h"

#include "client/ads/Ads.h"
#include "client/ads/promo/PromoWindowController.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void PromoButtonView::OpenWindow() {
    Object().Require<PromoWindowController>().ShowWindow();
}

void PromoButtonView::OnStart() {
    SetIsButtonShown(!disableOnStart);
    // Inactive objects are searched too, as the window may not be open at the start.
    if (auto* lockWindow = FindComponent<StealBlockAdWindowController>(Inactive::Include)) {
        connect(lockWindow, &StealBlockAdWindowController::OnWindowClosed, this, [this] {
            // Ads is looked up at each close, so a purchase made since the start keeps the button
            // hidden.
            if (const Ads* ads = Ads::Instance(); ads && !ads->IsPurchase()) SetIsButtonShown(true);
        });
    }
    if (const Ads* ads = Ads::Instance())
        connect(ads, &Ads::OnAdSkipPurchased, this, [this] { SetIsButtonShown(false); });
}

void PromoButtonView::OnUpdate() {
    if (WindowManager::WasShortcutPressed(Qt::Key_P)) OpenWindow();
}

}  // namespace zovu::client

#include "moc_PromoButtonView.cpp"
