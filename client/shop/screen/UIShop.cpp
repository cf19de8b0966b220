/*
 * Lays the shop's cards out as one list of headed sections and keeps each cell in step with its
 * card. Collect runs once, at creation, and fixes which cell belongs to which card; from then on a
 * card's change, a payment page signal or the opening of the screen redraws cells in place through
 * ShowCard. cards_ is indexed by cell number, so Buy and OpenAt can translate between a cell and
 * its card. Cancelled payments are kept here by product id and dropped together after a delay.
 */
#include "client/shop/screen/UIShop.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shop/payment/Yookassa.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kCancelNoteSeconds = 6;

// Other payment types, money among them, give an empty name and so no icon.
QString PaymentIconOf(PaymentType type) {
    switch (type) {
        case PaymentType::Coins: return "coin";
        case PaymentType::Gems: return "gem";
        case PaymentType::WatchAd: return "ad";
        default: return {};
    }
}

}  // namespace

void UIShop::OnCreate() {
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnCoinsChanged, this, &UIShop::ShowBalances);
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnGemsChanged, this, &UIShop::ShowBalances);
    Collect();
}

void UIShop::OnStart() {
    // Connecting twice would make the screen handle each payment signal twice, so later starts
    // return here.
    if (std::exchange(started_, true)) return;
    // The payment page may be inactive at this point, and its signals are needed all the same.
    if (auto* page = FindComponent<Yookassa>(Inactive::Include)) {
        connect(page, &Yookassa::OnOpenPaymentsChanged, this, &UIShop::RefreshCells);
        connect(page, &Yookassa::OnPaymentCancelled, this, &UIShop::NoteCancelled);
    }
    // Whether or not the store is ready, every card shows itself.
    if (ShopManager* manager = ShopManager::Instance()) manager->InvokeStoreInitializing();
}

void UIShop::OnEnable() {
    AudioSystem::Play(SoundType::OpenWindow);
    ShowBalances();
    RefreshCells();
}

void UIShop::OnDisable() {
    AudioSystem::Play(SoundType::CloseWindow);
    // Forgets the card of the last OpenAt, so that the next ordinary opening does not ask for a
    // scroll to it.
    SetFocusIndex(-1);
    emit OnClosed();
}

void UIShop::Collect() {
    const ShopManager* manager = ShopManager::Instance();
    // The shop core must exist before this screen is created. Without it no card is collected, and
    // nothing here tries again later.
    if (!manager || !manager->Manager()) return;
    cards_.clear();
    Cells().Clear();
    // Sections in the order of their first card.
    std::vector<QString> sections;
    for (const QPointer<ShopItem>& card : manager->Manager()->shopItems()) {
        // A card without a section is sold elsewhere, such as the calendar's collect-all.
        if (card && !card->Section().isEmpty() && std::ranges::find(sections, card->Section()) == sections.end()) {
            sections.push_back(card->Section());
        }
    }
    // The second pass groups the cards under their headings, even if a section's cards are
    // scattered in the core's list. Section A with two cards and B with one give heading 0, cards
    // 1 and 2, heading 3, card 4.
    for (const QString& section : sections) {
        Cells().Append({.IsHeading = true, .Heading = Term(section)});
        // The null entry stands for the heading and keeps the card indices equal to the cell
        // numbers.
        cards_.emplace_back();
        for (const QPointer<ShopItem>& card : manager->Manager()->shopItems()) {
            if (!card || card->Section() != section) continue;
            cards_.emplace_back(card);
            const int cell = static_cast<int>(cards_.size()) - 1;
            ShowCard(cell, *card);
            // The handler remembers the cell number and not the card, so the order of cards_ must
            // not change after this. Running Collect again would leave the old handlers connected
            // with their old numbers.
            connect(card.data(), &ShopItem::OnChanged, this, [this, cell] {
                if (cards_.at(cell)) ShowCard(cell, *cards_.at(cell));
            });
        }
    }
}

void UIShop::RefreshCells() {
    for (int cell = 0; cell < static_cast<int>(cards_.size()); ++cell) {
        if (cards_[cell]) ShowCard(cell, *cards_[cell]);
    }
}

void UIShop::ShowCard(int cell, const ShopItem& card) {
    const ShopItemData& data = card.itemData();
    const ShopItem::Caption& caption = card.CurrentCaption();
    // A countdown replaces the payment icon with a clock. A money price needs both a price caption
    // and a card paid in money, so a countdown on such a card is not drawn as a price.
    ShopCell shown{
        .ProductId = card.productId(),
        .Title = card.TitleLabel(),
        .Description = card.Description(),
        .Icon = card.Icon(),
        .PaymentIcon = caption.Kind == ShopItem::CaptionKind::Countdown ? "clock" : PaymentIconOf(card.ShownPayment()),
        .Caption = caption.Label,
        .IsMoneyPrice = caption.Kind == ShopItem::CaptionKind::Price && card.payment().Type == PaymentType::Dollars,
        .InRoubles = caption.InRoubles,
        .IsCountdown = caption.Kind == ShopItem::CaptionKind::Countdown,
        .IsPurchased = card.IsPurchased() == true,
        .IsInteractable = card.IsInteractable(),
        .IsPaymentOpen = card.IsPaymentOpen() || IsPaying(card),
        .IsLimited = data.multiple.canBePurchasedMultiple};
    // An open payment outranks the note: a product cancelled and then paid for again shows as open
    // at once.
    shown.IsCancelled = !shown.IsPaymentOpen && cancelled_.contains(card.productId());
    if (data.category == ShopItemCategory::Skin) shown.Model = PartDatabase::Instance().IconOf(data.skinMesh);
    if (data.category == ShopItemCategory::Emoji) {
        if (const Emoji* emoji = EmojiesDatabase::GetEmojiByName(data.emojiName)) shown.Model = emoji->Model;
    }
    if (data.category == ShopItemCategory::Animation) shown.Animation = data.animationName;
    // A card that is not offered keeps its cell as a hidden, empty heading. Removing the cell
    // would shift every later card away from its number in cards_.
    if (!card.IsOffered()) shown = {.IsHeading = true, .IsHidden = true};
    Cells().Set(cell, shown);
}

bool UIShop::IsPaying(const ShopItem& card) {
    // A consumable may be bought again while one of its payments is open, and that payment shows all the same.
    const Yookassa* page = Yookassa::Instance();
    return page && page->IsPaying(card.productId());
}

void UIShop::NoteCancelled(const QString& productId) {
    cancelled_.insert(productId);
    RefreshCells();
    // A later cancel keeps the earlier notes a little longer.
    forgetNotes_ = ForgetNotes();
}

Routine UIShop::ForgetNotes() {
    // The wait is shared by all notes and starts anew with each cancel: with cancels at 0 s and 4
    // s, both notes go at 10 s.
    co_await Wait::RealSeconds(kCancelNoteSeconds);
    cancelled_.clear();
    RefreshCells();
}

// Reads both balances whichever of the two signals came, so one slot serves both.
void UIShop::ShowBalances() {
    SetCoins(CurrencyManager::Instance().LoadCoins());
    SetGems(CurrencyManager::Instance().LoadGems());
}

void UIShop::Buy(int index) {
    // Ignores numbers outside the list, headings, and cards that have been destroyed since they
    // were collected.
    if (index < 0 || index >= static_cast<int>(cards_.size()) || !cards_[index]) return;
    cards_[index]->OnPurchaseClick();
}

void UIShop::OpenAt(ShopItem* card) {
    SetShown(true);
    const auto found = std::ranges::find_if(cards_, [card](const QPointer<ShopItem>& cell) { return cell == card; });
    // Passing through -1 makes FocusIndex change even when the same card is asked for twice. A
    // card that is not in the list leaves it at -1, and the shop opens without a target.
    SetFocusIndex(-1);
    if (found != cards_.end()) SetFocusIndex(static_cast<int>(found - cards_.begin()));
}

}  // namespace zovu::client

#include "moc_UIShop.cpp"
