/*
 * Connects the shop window to the offers found among this object's children. An offer's position
 * in offers_ is also its row in the window, so clicks, scrolling and redrawing share one index. A
 * click opens the details window or raises a purchase request on the offer, and that request leads
 * to Purchase. Offers report changes through OnChanged, which redraws the whole list while the
 * window is shown.
 */
#include "client/steal/shop/InGameShopWindowController.h"

#include "client/session/character/PlayerViewProvider.h"
#include "client/session/hud/InGameShopButtonView.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/steal/shop/InGamePurchaseable.h"
#include "client/steal/shop/InGameShopAdditionalWindowView.h"
#include "client/views/toasts/GameNotificationsView.h"

namespace zovu::client {

using namespace engine;

namespace {

void ShowToast(const QString& key, GameNotificationType type) {
    if (GameNotificationsView* toasts = GameNotificationsView::Instance()) toasts->ShowNotification(Term(key), type);
}

// Without a buyer, a purchaseable or enough gems it ends silently; a toast appears only once a
// purchase was tried.
void Purchase(const InGameShopItem& offer) {
    CurrencyManager& wallet = CurrencyManager::Instance();
    // The cost is read once, so the amount checked is the amount charged, even if the purchase
    // itself moves the offer to another price.
    const int cost = offer.Cost();
    const PlayerViewProvider* players = PlayerViewProvider::Instance();
    const PlayerView* buyer = players ? players->GetPlayerView() : nullptr;
    if (!buyer || !offer.Purchaseable() || !wallet.CanAffordWithGems(cost)) return;

    // Gems are taken only after the purchase succeeds, so a refused one costs nothing and needs no
    // refund.
    if (!offer.Purchaseable()->TryPurchase(buyer->Entity()))
        return ShowToast("StealShop.PurchaseError", GameNotificationType::Error);
    wallet.PurchaseWithGems(cost);
    ShowToast("StealShop.PurchaseSuccess", GameNotificationType::Info);
}

}  // namespace

void InGameShopWindowController::Show() {
    view_->Show();
    // Refresh skips a hidden window, so changes made meanwhile are caught up here, after showing.
    Refresh();
}

void InGameShopWindowController::Hide() {
    view_->Hide();
}

void InGameShopWindowController::ShowAndScrollTo(const InGameShopItem& offer) {
    Show();
    ScrollTo(offer);
}

void InGameShopWindowController::ScrollTo(const InGameShopItem& offer) {
    view_->ScrollTo(static_cast<int>(std::ranges::find(offers_, &offer) - offers_.begin()));
}

void InGameShopWindowController::OnCreate() {
    view_ = &Object().Require<InGameShopWindowView>();
    connect(view_, &MatchWindow::OnCloseRequested, view_, &MatchWindow::Hide);
    connect(view_, &InGameShopWindowView::OnOfferClicked, this, &InGameShopWindowController::HandleClick);
    connect(&Object().Require<InGameShopButtonView>(), &InGameShopButtonView::OnOpenRequested, this,
            &InGameShopWindowController::Show);

    // The list is gathered once. Offers added to the object later get neither a row nor these
    // connections.
    offers_ = Object().GetAllInChildren<InGameShopItem>();
    for (InGameShopItem* offer : offers_) {
        connect(offer, &InGameShopItem::OnChanged, this, &InGameShopWindowController::Refresh);
        connect(offer, &InGameShopItem::OnPurchaseRequested, this, [offer] { Purchase(*offer); });
    }
}

void InGameShopWindowController::Refresh() {
    if (!view_->IsShown()) return;
    view_->SetCurrentCrystals(CurrencyManager::Instance().LoadGems());
    // Each offer builds its cell anew and writes it to its own row, which keeps rows and offers_
    // aligned.
    for (int index = 0; const InGameShopItem* offer : offers_) view_->Offers().Set(index++, offer->Cell());
}

void InGameShopWindowController::HandleClick(int index) {
    // An index outside the list throws here instead of reaching a wrong offer.
    InGameShopItem& offer = *offers_.at(index);
    auto* details = Object().GetInChildren<InGameShopAdditionalWindowView>();
    if (details && offer.HasDetails()) return details->Show(offer);
    offer.RaisePurchaseRequest();
}

}  // namespace zovu::client
