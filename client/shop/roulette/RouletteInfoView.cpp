/*
 * Shows one chest in the info panel and keeps its price and buy button in step with the shop card.
 * Initialize stores the given info, looks up the purchase record of a limited chest, connects to
 * the card's signals and draws everything through UpdateUI. From then on a timer tick rewrites
 * just the price, a card change refreshes the button, and the end of the timer redraws the whole
 * panel. Disabling the panel drops the connections.
 */
#include "client/shop/roulette/RouletteInfoView.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shop/roulette/RouletteController.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client::roulette {

using namespace engine;

void RouletteInfoView::Initialize(RouletteInfo info) {
    // The view is reused from chest to chest. Connections left from the last card would write its
    // countdown here, or run each slot twice for the same card.
    for (const auto& connection : cardConnections_) disconnect(connection);
    cardConnections_.clear();
    info_ = std::move(info);
    multipleItem_ = info_.Multiple ? MultipleItemsProvider::GetMultipleItem(info_.ShopItemId) : std::nullopt;
    if (info_.Card) {
        cardConnections_ << connect(info_.Card.data(), &ShopItem::OnMultipleItemTimerChanged, this,
                                    &RouletteInfoView::OnMultipleItemTimerChanged)
                         << connect(info_.Card.data(), &ShopItem::OnMultipleItemTimerEnded, this,
                                    &RouletteInfoView::OnMultipleItemTimerEnded)
                         << connect(info_.Card.data(), &ShopItem::OnChanged, this,
                                    &RouletteInfoView::UpdatePurchaseButton);
        // A sold-out chest makes UpdatePurchaseButton return before it sets a price, so this
        // caption is what shows until the first timer tick.
        SetPrice(info_.Card->CurrentCaption().Label);
    }
    UpdateUI();
}

void RouletteInfoView::UpdateUI() {
    SetTitle(info_.Title);
    SetDescription(info_.Description);
    UpdateMultiplePanel();
    UpdatePurchaseButton();
    std::vector<RouletteItem> items = info_.Items;
    // Sorts a copy, likeliest prize first; equal chances keep the order they came in.
    std::ranges::stable_sort(items, std::greater{}, &RouletteItem::DropChance);
    std::vector<PrizeCell> cells;
    for (const RouletteItem& item : items) cells.push_back(CellOf(item, true));
    Items().Assign(cells);
}

void RouletteInfoView::UpdateMultiplePanel() {
    SetIsLimited(info_.Multiple.has_value());
    SetChestIcon(info_.ChestSprite);
    std::vector<SpinMarkCell> marks;
    if (info_.Multiple) {
        // With a limit of 3 and 1 used purchase, the first mark is bought and the other two are
        // open. Without a record, all are open.
        for (int i = 0; i < info_.Multiple->purchaseLimit; ++i) {
            marks.push_back(
                {.Icon = info_.ChestSprite, .IsPurchased = multipleItem_ && i < multipleItem_->UsedPurchases});
        }
    }
    Marks().Assign(marks);
}

void RouletteInfoView::UpdatePurchaseButton() {
    // A limited chest without a purchase record counts as available, not as sold out.
    const bool soldOut =
        info_.Multiple && multipleItem_ && !multipleItem_->CanBePurchased(info_.Multiple->purchaseLimit);
    if (soldOut) {
        SetPaymentIcon({});
        SetIsInteractable(false);
        return;  // the price keeps its text: the countdown
    }
    const ShopManager* manager = ShopManager::Instance();
    switch (info_.Type) {
        case PaymentType::WatchAd:
            if (manager) SetPrice(Term(manager->Texts().TermWatchAdString));
            break;
        case PaymentType::Free:
            if (manager) SetPrice(Term(manager->Texts().TermFreeString));
            break;
        case PaymentType::Dollars:
            // The store's price as the card shows it, never the reference price.
            if (info_.Card) SetPrice(info_.Card->CurrentCaption().Label);
            break;
        default: SetPrice(Term::Literal(Localization::Instance().Locale().toString(info_.Price)));
    }
    SetIsMoneyPrice(info_.Type == PaymentType::Dollars && info_.Card &&
                    info_.Card->CurrentCaption().Kind == ShopItem::CaptionKind::Price);
    SetPaymentIcon(info_.Type == PaymentType::Coins     ? "coin"
                   : info_.Type == PaymentType::Gems    ? "gem"
                   : info_.Type == PaymentType::WatchAd ? "ad"
                                                        : QString());
    // A chest whose payment is open is not sold again until that payment settles.
    SetIsInteractable(!(info_.Card && info_.Card->IsPaymentOpen()));
}

void RouletteInfoView::OnMultipleItemTimerChanged(const QString& timeLeft) {
    SetPrice(Term::Literal(timeLeft));
}

// The price is read again before UpdateUI, because the button's default case prints info_.Price.
// It also replaces the last countdown text.
void RouletteInfoView::OnMultipleItemTimerEnded() {
    // The record read at opening now counts as expired, so the chest can be bought; its marks stay.
    if (info_.Card) info_.Price = ShopManagerBase::CurrentPayment(*info_.Card).value_or(info_.Card->payment()).Price;
    UpdateUI();
}

void RouletteInfoView::Buy() {
    if (!IsInteractable()) return;
    // A second tap before the wheel has come would pay for a second chest.
    if (const auto* roulette = RouletteController::Instance(); roulette && roulette->HasWaiting()) return;
    if (ShopManager* manager = ShopManager::Instance()) manager->BuyProduct(info_.ShopItemId);
}

void RouletteInfoView::OnEnable() {
    AudioSystem::Play(SoundType::OpenWindow);
}

// Only Initialize connects again, so a panel shown later without it gets no countdown and no card
// changes.
void RouletteInfoView::OnDisable() {
    for (const auto& connection : cardConnections_) disconnect(connection);
    cardConnections_.clear();
}

}  // namespace zovu::client::roulette

#include "moc_RouletteInfoView.cpp"
