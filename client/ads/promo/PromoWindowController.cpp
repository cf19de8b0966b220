#include "client/ads/promo/PromoWindowController.h"

#include "client/ads/Ads.h"
#include "client/ads/promo/PromoWindowView.h"
#include "client/shop/screen/ShopItem.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void PromoWindowController::ShowWindow() {
    if (card_) card_->InitializeItemUI();
    ShowCard();
    view_->Show();
}

void PromoWindowController::Buy() {
    if (!card_ || !view_->CanBuy()) return;
    // A second tap before the store answers buys nothing more; the card's next change, or the next opening, tells.
    view_->SetCanBuy(false);
    card_->OnPurchaseClick();
}

void PromoWindowController::ShowCard() {
    const bool adsOff = Ads::Instance() && Ads::Instance()->IsPurchase();
    if (!card_) {
        view_->SetIsPurchased(adsOff);
        view_->SetCanBuy(false);
        return;
    }
    const ShopItem::Caption& caption = card_->CurrentCaption();
    view_->SetTitle(card_->Title());
    view_->SetDescription(card_->Description());
    view_->SetIcon(card_->Icon());
    view_->SetPrice(caption.Kind == ShopItem::CaptionKind::Price ? caption.Text : QString());
    view_->SetInRoubles(caption.InRoubles);
    view_->SetIsPurchased(adsOff || card_->IsPurchased() == true);
    // A rouble price is paid on the payment page, which only the menu's shop opens.
    view_->SetCanBuy(!view_->IsPurchased() && card_->IsInteractable() && caption.Kind == ShopItem::CaptionKind::Price &&
                     !caption.InRoubles);
}

void PromoWindowController::OnCreate() {
    view_ = &Object().Require<PromoWindowView>();
    connect(view_, &MatchWindow::OnCloseRequested, view_, &MatchWindow::Hide);
    connect(view_, &PromoWindowView::OnBuyRequested, this, &PromoWindowController::Buy);
    if (const Ads* ads = Ads::Instance()) connect(ads, &Ads::OnAdSkipPurchased, view_, &MatchWindow::Hide);
}

void PromoWindowController::OnStart() {
    for (ShopItem* card : FindComponents<ShopItem>(Inactive::Include)) {
        if (card->itemData().category == ShopItemCategory::RemoveAd) card_ = card;
    }
    if (!card_) {
        Log::Error("[PromoWindowController] No shop card removes the ads, so the offer sells nothing");
        return;
    }
    connect(card_, &ShopItem::OnChanged, this, &PromoWindowController::ShowCard);
}

}  // namespace zovu::client

#include "moc_PromoWindowController.cpp"
