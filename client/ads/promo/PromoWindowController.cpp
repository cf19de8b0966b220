/*
 * Fills the offer from the store and carries a purchase through. ShowWindow sets the price and
 * state anew each time, and Buy only sends the request. The outcome comes back through the store's
 * signals: success goes to Ads, whose own signal hides the window, and failure lets the player try
 * again.
 */
#include "client/ads/promo/PromoWindowController.h"

#include "client/ads/Ads.h"
#include "client/ads/promo/PromoWindowView.h"
#include "platform/engine/core/Log.h"
#include "platform/services/Store.h"

namespace zovu::client {

using namespace engine;
using services::Store;

void PromoWindowController::ShowWindow() {
    const auto product = Store::Instance().Find(kNoAdsProduct);
    const bool available = product && product->AvailableToPurchase;
    // A product that is missing or not for sale gives an empty price and no buying.
    view_->SetPrice(available ? product->LocalizedPriceText : QString());
    view_->SetIsPurchased(Ads::Instance() && Ads::Instance()->IsPurchase());
    // Reads the IsPurchased set just above, so the two lines must keep this order.
    view_->SetCanBuy(available && !view_->IsPurchased());
    view_->Show();
}

void PromoWindowController::Buy() {
    if (!view_->CanBuy()) return;
    // Cleared before the request, so a second tap does nothing and a failure reported within
    // Purchase can still set it again.
    view_->SetCanBuy(false);
    Store::Instance().Purchase(kNoAdsProduct);
}

void PromoWindowController::OnCreate() {
    view_ = &Object().Require<PromoWindowView>();
    connect(view_, &MatchWindow::OnCloseRequested, view_, &MatchWindow::Hide);
    connect(view_, &PromoWindowView::OnBuyRequested, this, &PromoWindowController::Buy);
    if (const Ads* ads = Ads::Instance()) connect(ads, &Ads::OnAdSkipPurchased, view_, &MatchWindow::Hide);
    connect(&Store::Instance(), &Store::Purchased, this, [](const services::Product& product) {
        if (product.Id == kNoAdsProduct && Ads::Instance()) Ads::Instance()->PurchaseAds();
    });
    connect(&Store::Instance(), &Store::PurchaseFailed, this, [this](const QString& id, const QString& reason) {
        // The store reports failures of its other products here too.
        if (id != kNoAdsProduct) return;
        Log::Warning("[PromoWindowController] The no-ads purchase failed: {}", reason.toStdString());
        view_->SetCanBuy(true);
    });
}

}  // namespace zovu::client

#include "moc_PromoWindowController.cpp"
