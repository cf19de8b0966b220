/*
 * Decides what a shop card shows and whether it can be bought. InitializeItemUI reads the state
 * anew: the purchase record, an open payment, the price, the caption, and finally what the player
 * really owns. After that the card follows signals from the manager, the stores of owned items,
 * the ads and the language, and answers with OnChanged for the screen to redraw. Limited cards
 * walk through a list of prices and, when it is used up, either count down to the next window or
 * count as sold out.
 */
#include "client/shop/screen/ShopItem.h"

#include "client/ads/Ads.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/roulette/RouletteController.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/OwnedSkins.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Markup.h"

namespace zovu::client {

using namespace engine;

namespace {

/// A price on the button: larger than the button's text.
const QString kPriceSize = QStringLiteral("<size=120%>");
/// The colour of a price in money.
const QString kMoneyColor = QStringLiteral("<#21bf82>");

// Without an Ads instance the saved purchase is read instead, so the answer does not depend on
// whether the ads have been created.
bool AdsRemoved() {
    const Ads* ads = Ads::Instance();
    return ads ? ads->IsPurchase() : Ads::LoadDataPurchase();
}

// An empty list counts as owned in full, so a pack without emotes of a kind gains nothing to offer
// from it.
bool OwnsAll(const std::vector<QString>& names, const OwnedEmotes& owned) {
    return std::ranges::all_of(names, [&](const QString& name) { return owned.IsPurchased(name); });
}

}  // namespace

// payment_ is read from settings_, not from the moved parameter; this works because settings_ is
// declared first in the class and so is initialised first.
ShopItem::ShopItem(ShopItemSettings settings) : settings_(std::move(settings)), payment_(settings_.payment) {
    if (!settings_.purchaseButtonText.isEmpty())
        caption_ = {.Kind = CaptionKind::Term, .Label = Term(settings_.purchaseButtonText)};
}

Term ShopItem::Title() const {
    return Term(settings_.title).With(AmountParameterKey, settings_.itemData.value);
}

// A card with a fixed title and no authored text gets an empty term.
Term ShopItem::TitleLabel() const {
    if (settings_.canTitleBeChanged) return Title();
    return settings_.titleText.isEmpty() ? Term() : Term(settings_.titleText);
}

Term ShopItem::Description() const {
    const QString& term = AdsRemoved() && !settings_.descriptionWithoutAds.isEmpty() ? settings_.descriptionWithoutAds
                                                                                     : settings_.description;
    return term.isEmpty() ? Term() : Term(term);
}

// Only the shown type changes; payment_ itself stays WatchAd, so code that asks for payment()
// still sees an ad's card.
PaymentType ShopItem::ShownPayment() const {
    return payment_.Type == PaymentType::WatchAd && AdsRemoved() ? PaymentType::Free : payment_.Type;
}

bool ShopItem::IsInteractable() const {
    // isPurchased_ may be empty, and the comparison with true lets that unknown state pass as not
    // bought.
    if (payment_.Type == PaymentType::None || isPurchased_ == true || paymentOpen_) return false;
    // An ad's card waits for a loaded rewarded ad, unless the ads are removed, when no ad is
    // needed.
    if (payment_.Type == PaymentType::WatchAd && !AdsRemoved()) {
        const Ads* ads = Ads::Instance();
        return ads && ads->IsReadyRewarded();
    }
    return true;
}

ShopManager* ShopItem::Manager() const {
    return ShopManager::Instance();
}

// The grants are connected here, once per card, so a card also notices an item that arrived by
// another route, such as a pack or a chest.
void ShopItem::OnCreate() {
    connect(&OwnedSkins::Instance(), &OwnedSkins::OnItemPurchased, this,
            [this](const QString& name) { OnGranted(ShopItemCategory::Skin, name); });
    connect(&EmojiProvider::Instance(), &OwnedEmotes::OnItemPurchased, this,
            [this](const QString& name) { OnGranted(ShopItemCategory::Emoji, name); });
    connect(&EmoteAnimationProvider::Instance(), &OwnedEmotes::OnItemPurchased, this,
            [this](const QString& name) { OnGranted(ShopItemCategory::Animation, name); });
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, &ShopItem::OnChanged);
    if (Ads* ads = Ads::Instance()) {
        // Removing the ads can change the caption, the state of a pack and that of the card that
        // sells the removal, so everything is read anew. A loaded ad only affects whether the
        // button can be pressed, for which OnChanged is enough.
        connect(ads, &Ads::OnAdSkipPurchased, this, [this] {
            if (ShopManager* manager = Manager(); manager && manager->Initialized()) InitializeItemUI();
        });
        connect(ads, &Ads::OnRewardedAdLoaded, this, &ShopItem::OnChanged);
    }
    SubscribeToManager();
}

// The manager may not have existed when the card was created, so the subscription is tried again
// on each enable. A card enabled after the shop was initialised has missed that signal and
// refreshes itself here.
void ShopItem::OnEnable() {
    SubscribeToManager();
    if (ShopManager* manager = Manager(); manager && manager->Initialized()) InitializeItemUI();
}

void ShopItem::SubscribeToManager() {
    ShopManager* manager = Manager();
    if (!manager || !manager->Manager()) return;
    // Qt can recognise a repeated connection only for member functions, so these two slots must
    // not be turned into lambdas.
    connect(manager, &ShopManager::OnShopManagerInitialized, this, &ShopItem::InitializeItemUI, Qt::UniqueConnection);
    // Once, however often the store reports that it is ready.
    connect(manager->Manager(), &ShopManagerBase::OnItemPurchased, this, &ShopItem::OnItemPurchased,
            Qt::UniqueConnection);
}

void ShopItem::InitializeItemUI() {
    ShopManager* manager = Manager();
    if (!manager) return;
    // An exception from one card ends here with a log line, so the other cards still get their
    // refresh, and the screen is told of whatever was read before it.
    try {
        isPurchased_ = manager->IsPurchased(*this);
        paymentOpen_ = ShopManagerBase::IsPaymentOpen(*this);
        // The old countdown has to stop before the price is picked, or it would go on writing its
        // time over the new caption.
        countdown_.Stop();
        if (settings_.itemData.multiple.canBePurchasedMultiple) PickNextPrice();
        UpdateCaption();
        // Comes last because it corrects isPurchased_, set from the shop's record above, by what
        // the player actually owns.
        HandleCategory();
    } catch (const std::exception& error) {
        Log::Error("[ShopItem] {} cannot be refreshed: {}", productId(), error.what());
    }
    emit OnChanged();
}

void ShopItem::UpdatePaymentState() {
    const bool open = ShopManagerBase::IsPaymentOpen(*this);
    // The signal goes out only when the state really changed, so a report about another card's
    // payment causes no redraw here.
    if (std::exchange(paymentOpen_, open) != open) emit OnChanged();
}

// The number of purchases already used is the index of the next price. With three payments, one
// used purchase selects payments[1], the second price; at three the list is used up.
void ShopItem::PickNextPrice() {
    const std::vector<Payment>& payments = settings_.itemData.multiple.payments;
    if (payments.empty()) return;
    const auto record = MultipleItemsProvider::GetMultipleItem(productId());
    // No record means that nothing was bought yet, and a negative count is treated as 0 to keep
    // the index in range.
    const int used = record ? std::max(0, record->UsedPurchases) : 0;
    if (used < static_cast<int>(payments.size())) {
        payment_ = payments[used];
    } else if (record->CanBePurchasedInTheFuture) {
        // The record exists here: without one, used is 0, which is below the size of a list that
        // is not empty.
        countdown_ = Countdown(*record);
    } else {
        isPurchased_ = true;  // a window that never ends is sold out for good
    }
}

Routine ShopItem::Countdown(MultipleItem record) {
    // Callers run UpdateCaption right after PickNextPrice; this short wait lets the first
    // countdown text come after that caption instead of being overwritten by it.
    co_await Wait::Seconds(0.05f);
    while (true) {
        // No time left means that the window is over. Until then each pass, about a second apart,
        // replaces the caption and tells the screen.
        if (const auto timeLeft = record.GetTimeLeft()) {
            caption_ = {.Kind = CaptionKind::Countdown, .Text = *timeLeft, .Label = Term::Literal(*timeLeft)};
            emit OnMultipleItemTimerChanged(*timeLeft);
            emit OnChanged();
        } else {
            // A new window opens at the first price.
            record.ResetPurchases();
            // front() needs a list that is not empty, which PickNextPrice has checked before it
            // started the countdown.
            payment_ = settings_.itemData.multiple.payments.front();
            UpdateCaption();
            emit OnMultipleItemTimerEnded();
            emit OnChanged();
            co_return;
        }
        co_await Wait::RealSeconds(1);
    }
}

// The text is escaped, so a "<" in it is shown and not read as a tag. The caption lasts until the
// next UpdateCaption or countdown step.
void ShopItem::HandleCustomPaymentUI(const QString& text) {
    caption_ = {.Kind = CaptionKind::Term, .Label = Term::Rich(kPriceSize + EscapeMarkup(text))};
    emit OnChanged();
}

void ShopItem::UpdateCaption() {
    ShopManager* manager = Manager();
    switch (payment_.Type) {
        case PaymentType::Dollars: {
            // Without a price from the store the caption stays as it was: the authored one, or the last price.
            const auto price = manager ? manager->GetProductPriceStringFromStore(productId()) : std::nullopt;
            if (!price) break;
            // The currency is recognised by the rouble sign in the store's own price text.
            const bool inRoubles = price->contains(u'₽');
            // Roubles are paid on the payment page, which offers fast payment by phone: its mark follows the price.
            const QString markup = kPriceSize + kMoneyColor + EscapeMarkup(*price) +
                                   (inRoubles ? QString(" <sprite name=sbp>") : QString());
            caption_ = {
                .Kind = CaptionKind::Price, .Text = *price, .Label = Term::Rich(markup), .InRoubles = inRoubles};
            break;
        }
        case PaymentType::Free:
        case PaymentType::WatchAd:
            if (!manager) break;
            // ShownPayment decides between the two terms, so an ad's card reads as free once the
            // ads are removed.
            caption_ = {.Kind = CaptionKind::Term,
                        .Label = Term(ShownPayment() == PaymentType::Free ? manager->Texts().TermFreeString
                                                                          : manager->Texts().TermWatchAdString)};
            break;
        case PaymentType::Coins:
        case PaymentType::Gems: {
            // Written with the digit grouping of the current language: 1500 becomes "1,500" in
            // English.
            const QString price = Localization::Instance().Locale().toString(payment_.Price);
            caption_ = {.Kind = CaptionKind::Price, .Text = price, .Label = Term::Rich(kPriceSize + price)};
            break;
        }
        default: caption_ = {};
    }
}

void ShopItem::HandleCategory() {
    ShopItemData& data = settings_.itemData;
    // Ownership wins over the shop's record. An owned item marks the card as bought; a recorded
    // purchase without the item grants it again; with neither, isPurchased_ stays as it was. If
    // the grant reports back through OnGranted, that returns at once, since isPurchased_ is
    // already true.
    const auto ownOrRestore = [this](bool owned, auto grant) {
        if (owned) {
            isPurchased_ = true;
        } else if (isPurchased_ == true) {
            grant();  // recorded by the shop, missing from its store
        }
    };
    switch (data.category) {
        case ShopItemCategory::Skin:
            ownOrRestore(OwnedSkins::PlayerHasSkin(data.skinMesh), [&] { OwnedSkins::PurchaseSkin(data.skinMesh); });
            break;
        case ShopItemCategory::Emoji:
            ownOrRestore(EmojiProvider::Instance().IsPurchased(data.emojiName),
                         [&] { EmojiProvider::Instance().PurchaseEmoji(data.emojiName); });
            break;
        case ShopItemCategory::Animation:
            ownOrRestore(EmoteAnimationProvider::Instance().IsPurchased(data.animationName),
                         [&] { EmoteAnimationProvider::Instance().PurchaseAnimation(data.animationName); });
            break;
        case ShopItemCategory::BattlePass: {
            offered_ = ShopManagerBase::IsRunningSeason(data.battlePass);
            // The pass of another season is left alone, so an old purchase of it cannot grant
            // premium in the running one.
            if (!offered_) break;
            BattlePassManager& pass = BattlePassManager::Instance();
            ownOrRestore(pass.HasPremiumPass(), [&] { pass.BuyPremium(); });
            break;
        }
        case ShopItemCategory::RemoveAd:
            if (AdsRemoved()) isPurchased_ = true;
            break;
        case ShopItemCategory::Chest:
            // A chest counts as sold out when its prize set is not found or has nothing more to
            // offer the player.
            if (isPurchased_ != true) {
                const auto* asset = roulette::RouletteSets::Find(data.rouletteItems);
                isPurchased_ = !asset || !roulette::RouletteProvider::OffersAnything(*asset);
            }
            break;
        case ShopItemCategory::Pack:
            if (isPurchased_ != true) isPurchased_ = !GetPackVisibility();
            break;
        default: break;
    }
}

bool ShopItem::GetPackVisibility() const {
    if (isPurchased_ == true) return false;
    const ShopPack& pack = settings_.itemData.shopPack;
    // Coins and gems are never owned for good, so they keep a pack on sale by themselves. A pack
    // of 500 coins and an owned skin stays; with ignoreCoinsAndGemsAvailability set, it goes as
    // soon as the skin is owned.
    const bool currency = !pack.ignoreCoinsAndGemsAvailability && (pack.coins > 0 || pack.gems > 0);
    const bool skins = std::ranges::any_of(
        pack.skins, [](const ShopPack::SkinMapping& skin) { return !OwnedSkins::PlayerHasSkin(skin.mesh); });
    const bool emoji = !OwnsAll(pack.emojiNames, EmojiProvider::Instance());
    const bool animations = !OwnsAll(pack.animationNames, EmoteAnimationProvider::Instance());
    const bool pass = pack.purchaseBattlePass && !BattlePassManager::Instance().HasPremiumPass();
    const bool noAds = pack.removeAd && !AdsRemoved();
    const auto* prizes = roulette::RouletteSets::Find(pack.rouletteItems);
    const bool roulette = prizes && roulette::RouletteProvider::OffersAnything(*prizes);
    return currency || roulette || skins || emoji || animations || pass || noAds;
}

void ShopItem::OnItemPurchased(ShopItem* card) {
    // Compared by product and not by card, so a second card for the same product is marked too.
    // Consumables can be bought again and are never marked here.
    if (card && card->productId() == productId() && itemType() != ShopItemType::Consumable) {
        isPurchased_ = true;
        Log::Info("Button disabled");
    }
    // Every limited card picks its price anew after a purchase of its own.
    if (card == this && settings_.itemData.multiple.canBePurchasedMultiple) {
        // Same order as in InitializeItemUI: stop the countdown, pick the price, then write the
        // caption for it.
        countdown_.Stop();
        PickNextPrice();
        UpdateCaption();
    }
    emit OnChanged();
}

void ShopItem::OnGranted(ShopItemCategory category, const QString& name) {
    if (isPurchased_ == true) return;
    const ShopItemData& data = settings_.itemData;
    // A pack or a chest may contain the granted item whatever its category, so its remaining
    // contents are checked again instead of comparing names.
    if (data.category == ShopItemCategory::Pack) {
        isPurchased_ = !GetPackVisibility();
    } else if (data.category == ShopItemCategory::Chest) {
        const auto* asset = roulette::RouletteSets::Find(data.rouletteItems);
        isPurchased_ = !asset || !roulette::RouletteProvider::OffersAnything(*asset);
    } else if (data.category == category) {
        // OnCreate passes only Skin, Emoji or Animation, so the last branch stands for animations.
        const QString& own = category == ShopItemCategory::Skin    ? data.skinMesh
                             : category == ShopItemCategory::Emoji ? data.emojiName
                                                                   : data.animationName;
        if (own == name) isPurchased_ = true;
    }
    emit OnChanged();
}

void ShopItem::OnPurchaseClick() {
    // The info route does not ask IsInteractable, so a chest's prizes can be looked at even when
    // it cannot be bought at the moment.
    if (settings_.purchaseButtonClickAction == PurchaseButtonClickAction::ShowInfo) {
        if (settings_.itemData.category != ShopItemCategory::Chest) return;
        if (auto* roulette = roulette::RouletteController::Instance()) roulette->ShowInfo(*this);
        return;
    }
    if (ShopManager* manager = Manager(); manager && IsInteractable()) manager->BuyProduct(*this);
}

}  // namespace zovu::client
