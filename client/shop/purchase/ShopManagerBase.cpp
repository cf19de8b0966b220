/*
 * Turns a tap on a card into a grant. BuyProduct picks the price that applies now and branches on
 * its type: money goes to the store or to the payment page's email step, while coins, gems, free
 * and ad purchases are settled here. Every route to a card's grant ends in ProcessPurchaseItem,
 * which gives the goods, updates the purchase records and then emits the signals. For the prices
 * taken here, `paymentUnderWay_` holds what was paid during that call, so that listeners can read
 * it while the signals run. Ownership is answered from three sources: the store, the local record
 * and the game's own records.
 */
#include "client/shop/purchase/ShopManagerBase.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "client/ads/Ads.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/payment/Yookassa.h"
#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/roulette/RouletteController.h"
#include "client/shop/roulette/RouletteItems.h"
#include "client/shop/screen/ShopItem.h"
#include "client/skins/OwnedSkins.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

/// To the nearest whole number, halves to the even one; nothing outside the range of an int.
std::optional<int> RoundPrice(float price) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested on the
    // double before the cast, because casting a NaN or a value outside int is undefined.
    const double rounded = std::nearbyint(static_cast<double>(price));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// Erases every entry for which `owns` is true, so what stays in the caller's list is exactly what
// is new to the player.
template <class List>
void KeepUnowned(List& names, auto owns) {
    std::erase_if(names, owns);
}

}  // namespace

ShopManagerBase::ShopManagerBase(std::vector<ShopItem*> cards) {
    // Held as QPointers, so a card that has been destroyed reads as null; every loop over
    // `shopItems_` has to allow for that.
    for (ShopItem* card : cards) shopItems_.emplace_back(card);
    // Runs when the ad is over. The card is granted only if the reward was earned and the card
    // still exists, and the wait is cleared in either case, so a later ad cannot grant it again.
    ad_.SetHandler([this](bool earned) {
        if (earned && shopItemForAd_) GrantPaid(*shopItemForAd_, {.Type = PaymentType::WatchAd});
        shopItemForAd_.clear();
    });
}

// Returns the first live card with this id, or null when there is none.
ShopItem* ShopManagerBase::FindCard(const QString& productId) const {
    for (const QPointer<ShopItem>& card : shopItems_) {
        if (card && card->productId() == productId) return card.data();
    }
    return nullptr;
}

void ShopManagerBase::BuyProduct(const QString& itemId) {
    if (ShopItem* card = FindCard(itemId)) return BuyProduct(*card);
    Log::Warning("Item not found");
}

std::optional<Payment> ShopManagerBase::CurrentPayment(const ShopItem& card) {
    const MultipleProperties& multiple = card.itemData().multiple;
    // The card's own price applies when it has no purchase window or the window lists no prices.
    if (!multiple.canBePurchasedMultiple || multiple.payments.empty()) return card.payment();
    const auto record = MultipleItemsProvider::GetMultipleItem(card.productId());
    // A missing record counts as no purchases. A negative count is raised to 0 before the cast,
    // since as an unsigned number it would be huge and make the window look used up.
    const auto used = static_cast<std::size_t>(std::max(0, record ? record->UsedPurchases : 0));
    if (used >= multiple.payments.size()) return std::nullopt;
    // The count of purchases made is also the index of the next price: with payments of 10, 20 and
    // 30 and one purchase used, the next costs 20, and after three there is no price at all.
    return multiple.payments[used];
}

bool ShopManagerBase::CanBuyNow(const ShopItem& card) {
    const ShopItemData& data = card.itemData();
    // A used-up window and a pass of another or ended season are ruled out first, from the card's
    // data and the records; only then are open payments and ownership looked at.
    if (!CurrentPayment(card) || (data.category == ShopItemCategory::BattlePass && !IsRunningSeason(data.battlePass)))
        return false;
    return !IsPaymentOpen(card) && !IsOwned(card);
}

bool ShopManagerBase::IsPaymentOpen(const ShopItem& card) {
    // A payment in roubles leaves nothing owned until it is settled, so the open one counts as well.
    if (card.itemType() == ShopItemType::Consumable && !roulette::RouletteController::AssetOf(card)) return false;
    // A consumable without a prize set never reaches this point, so several payments for it may be
    // open at once. Without a payment page no payment counts as open.
    const Yookassa* page = Yookassa::Instance();
    return page && page->IsPaying(card.productId());
}

void ShopManagerBase::BuyProduct(ShopItem& card) {
    const auto payment = CurrentPayment(card);
    // When the window is used up there is no current payment, so the log falls back to the type of
    // the card's own price.
    Log::Info("Payment type: {}", EnumName(payment ? payment->Type : card.payment().Type));
    // The same test as CanBuyNow is made again at the moment of buying, because the state may have
    // changed since the card was drawn.
    if (!payment || !CanBuyNow(card)) {
        Log::Warning("[ShopManagerBase] {} cannot be bought now", card.productId());
        return emit OnItemPurchaseStatus(&card, PurchaseStatus::PurchaseNotAvailable);
    }
    switch (payment->Type) {
        case PaymentType::Dollars: {
            const auto price = GetProductPriceStringFromStore(card.productId());
            // A store price in roubles is not bought through the store: the listener is asked for
            // an email and nothing is charged or granted here. An unavailable store gives no price
            // string, so that case falls through to the check below.
            if (price && price->contains(u'₽')) return emit OnEmailRequired(&card);
            if (!IsStoreAvailable()) {
                Log::Warning("BuyProduct: FAIL. Not initialized.");
                return emit OnItemPurchaseStatus(&card, PurchaseStatus::StoreNotAvailable);
            }
            if (!CanBePurchased(card)) {
                Log::Warning(
                    "BuyProduct: FAIL. Not purchasing product, either is not found or is not available for purchase.");
                return emit OnItemPurchaseStatus(&card, PurchaseStatus::PurchaseNotAvailable);
            }
            // Only starts the purchase. The grant comes later, when the store's side calls
            // ProcessPurchaseItem.
            return InitiatePurchase(card);
        }
        case PaymentType::Coins:
        case PaymentType::Gems: return PayWith(card, payment->Type, payment->Price);
        // There is nothing to charge, so the grant is the whole purchase; the type is still passed
        // on for PaymentUnderWay.
        case PaymentType::Free: GrantPaid(card, {.Type = PaymentType::Free}); return;
        case PaymentType::WatchAd: return WatchAd(card);
        default: Log::Error("Payment type not defined. Type: {}", EnumName(payment->Type));
    }
}

// Charges the wallet for a price in coins or gems. The rounded price is used for the check, the
// charge and the recorded payment alike: a price of 2.5 is checked, taken and recorded as 2, so a
// later return gives back what was taken.
void ShopManagerBase::PayWith(ShopItem& card, PaymentType currency, float price) {
    const auto rounded = RoundPrice(price);
    if (!rounded) {
        Log::Error("[ShopManagerBase] The price of {} is out of range", card.productId());
        return emit OnItemPurchaseStatus(&card, PurchaseStatus::PurchaseNotAvailable);
    }
    auto& wallet = CurrencyManager::Instance();
    const bool coins = currency == PaymentType::Coins;
    // Checked before the grant, because the goods are handed out before the charge and a shortage
    // found afterwards would come too late.
    if (!(coins ? wallet.CanAffordWithCoins(*rounded) : wallet.CanAffordWithGems(*rounded))) {
        return emit OnItemPurchaseStatus(&card, coins ? PurchaseStatus::NotEnoughCoins : PurchaseStatus::NotEnoughGems);
    }
    // The grant comes first, and the charge lands in the same save; nothing granted, nothing charged.
    PrefsManager::SaveBatch batch;
    // A refused grant leaves here before the wallet is touched.
    if (!GrantPaid(card, {.Type = currency, .Price = static_cast<float>(*rounded)})) return;
    coins ? wallet.PurchaseWithCoins(*rounded) : wallet.PurchaseWithGems(*rounded);
}

bool ShopManagerBase::GrantPaid(ShopItem& card, const Payment& paid) {
    // The earlier value is kept and put back, so a grant started from within another one does not
    // wipe out the outer payment. Listeners must read PaymentUnderWay during the signals, as it is
    // gone once this method returns.
    const std::optional<Payment> outer = std::exchange(paymentUnderWay_, paid);
    const bool granted = ProcessPurchaseItem(&card);
    paymentUnderWay_ = outer;
    return granted;
}

// Nothing is granted here; the handler set in the constructor does that once the ad reports a
// reward.
void ShopManagerBase::WatchAd(ShopItem& card) {
    // One wait at a time: a new request ends the older one, and the handler grants the card of the latest.
    shopItemForAd_ = &card;
    ad_.Present(AdKey);
}

bool ShopManagerBase::ProcessPurchaseItem(const QString& productId) {
    // An id that no card has gives null, which the other overload answers with false.
    return ProcessPurchaseItem(FindCard(productId));
}

bool ShopManagerBase::ProcessPurchaseItem(ShopItem* card) {
    if (!card) return false;
    // A reference rather than a copy, because PurchasePack cuts the pack's lists down in place to
    // what was newly given.
    ShopItemData& data = card->itemData();
    // Checked before anything is written: a pass of a season that has ended between payment and grant is no grant.
    if (data.category == ShopItemCategory::BattlePass && !IsRunningSeason(data.battlePass)) {
        Log::Error("[ShopManagerBase] {} is a pass of a season that is not running; nothing is granted",
                   card->productId());
        return false;
    }
    // Stays open until this method returns, so directly connected listeners of the signals below
    // write into the same save. RouletteController relies on this to store its entry together with
    // the purchase.
    PrefsManager::SaveBatch batch;
    // A chest has no case of its own: its goods are a prize, which RouletteController draws after
    // OnItemPurchased. The result of PurchaseBattlePass may be ignored, as the season was checked
    // above.
    switch (data.category) {
        case ShopItemCategory::Coins: AddCoins(data.value); break;
        case ShopItemCategory::Gems: AddGems(data.value); break;
        case ShopItemCategory::Skin: PurchaseSkin(data.skinMesh); break;
        case ShopItemCategory::RemoveAd: RemoveAd(); break;
        case ShopItemCategory::BattlePass: PurchaseBattlePass(data.battlePass); break;
        case ShopItemCategory::VIP: PurchaseVIP(data.vipDuration); break;
        case ShopItemCategory::Pack: PurchasePack(data.shopPack); break;
        case ShopItemCategory::Emoji: PurchaseEmoji(data.emojiName); break;
        case ShopItemCategory::Animation: PurchaseAnimation(data.animationName); break;
        default: break;
    }
    // This record is what IsPurchased reads later. Consumables are left out, or they could be
    // bought only once.
    if (card->itemType() != ShopItemType::Consumable) localShopProvider_.AddNewItem(card->productId());
    if (data.multiple.canBePurchasedMultiple) {
        // Adds one to the purchases used in the window, which moves CurrentPayment on to the next
        // price.
        MultipleItemsProvider::PurchaseItem(card->productId(), std::chrono::hours(data.multiple.hoursToReset));
    }
    Log::Info("Purchase Successful: {}", card->productId());
    // A listener of the first signal may destroy the card, so the second is sent only if it still
    // exists. The goods are given by then, so the result is true either way.
    const QPointer<ShopItem> alive = card;
    emit OnItemPurchaseStatus(card, PurchaseStatus::SuccessPurchase);
    if (alive) emit OnItemPurchased(card);
    return true;
}

bool ShopManagerBase::IsOwned(const ShopItem& card) {
    if (card.itemType() == ShopItemType::Consumable) return false;
    // An unknown answer, such as when the store is not available, is not equal to true, so it goes
    // on to the game's own records instead of counting as unowned.
    if (IsPurchased(card) == true) return true;
    const ShopItemData& data = card.itemData();
    switch (data.category) {
        case ShopItemCategory::Skin: return OwnedSkins::IsPurchased(data.skinMesh);
        case ShopItemCategory::Emoji: return EmojiProvider::Instance().IsPurchased(data.emojiName);
        case ShopItemCategory::Animation: return EmoteAnimationProvider::Instance().IsPurchased(data.animationName);
        case ShopItemCategory::BattlePass: return BattlePassManager::Instance().HasPremiumPass();
        case ShopItemCategory::RemoveAd: {
            const Ads* ads = Ads::Instance();
            // Without a live Ads object the saved flag gives the answer.
            return ads ? ads->IsPurchase() : Ads::LoadDataPurchase();
        }
        // Other categories, packs among them, are owned only by a record of the purchase itself,
        // which was tested above.
        default: return false;
    }
}

// Gives three answers: true, false, or nothing when a card priced in dollars cannot be looked up
// in the store. Callers must not read nothing as false. For other prices the local record alone
// decides, whatever the state of the store.
std::optional<bool> ShopManagerBase::IsPurchased(const ShopItem& card) {
    if (card.payment().Type == PaymentType::Dollars) {
        if (!IsStoreAvailable()) return std::nullopt;
        if (!Exists(card)) {
            Log::Warning("Product with id {} doesn't exist in store", card.productId());
            return std::nullopt;
        }
        // A rouble payment leaves no receipt, so the local record counts as well.
        return card.itemType() != ShopItemType::Consumable &&
               (IsPurchasedInStore(card) || localShopProvider_.Contains(card.productId()));
    }
    return card.itemType() != ShopItemType::Consumable && localShopProvider_.Contains(card.productId());
}

std::optional<QString> ShopManagerBase::GetProductPriceStringFromStore(const QString& productId) const {
    if (!IsStoreAvailable()) {
        Log::Warning("Store controller not initialized");
        return std::nullopt;
    }
    auto price = GetProductPriceString(productId);
    if (!price) Log::Error("Product is null: {}", productId);
    return price;
}

// Here 0 means that no price is known, both for an unavailable store and for a product without a
// price.
float ShopManagerBase::GetProductPriceFromStore(const QString& productId) const {
    if (!IsStoreAvailable()) {
        Log::Warning("Store controller not initialized");
        return 0;
    }
    const float price = GetProductPrice(productId);
    if (price == 0) Log::Error("Product is null: {}", productId);
    return price;
}

bool ShopManagerBase::ShopHasSkin(const QString& skinName) const {
    // An empty name would otherwise match a skin card whose `skinMesh` is empty.
    if (skinName.isEmpty()) {
        Log::Warning("Skin name is empty");
        return false;
    }
    return FindCardSellingSkin(skinName) != nullptr;
}

ShopItem* ShopManagerBase::FindCardSellingSkin(const QString& skinName) const {
    for (const QPointer<ShopItem>& card : shopItems_) {
        if (!card) continue;
        const ShopItemData& data = card->itemData();
        const auto& packSkins = data.shopPack.skins;
        // The prize set is looked up for chests only, so a skin that can be won from a chest
        // counts as sold by it. For a pack only its own list of skins is compared.
        const auto* chest =
            data.category == ShopItemCategory::Chest ? roulette::RouletteSets::Find(data.rouletteItems) : nullptr;
        if ((chest &&
             std::ranges::find(chest->skins, skinName, &roulette::Skin::MeshReference) != chest->skins.end()) ||
            (data.category == ShopItemCategory::Skin && data.skinMesh == skinName) ||
            (data.category == ShopItemCategory::Pack &&
             std::ranges::find(packSkins, skinName, &ShopPack::SkinMapping::mesh) != packSkins.end())) {
            return card.data();
        }
    }
    return nullptr;
}

void ShopManagerBase::AddCoins(int value) {
    CurrencyManager::Instance().AddCoins(value);
    Log::Info("Added {} coins", value);
}

void ShopManagerBase::AddGems(int value) {
    CurrencyManager::Instance().AddGems(value);
    Log::Info("Added {} gems", value);
}

void ShopManagerBase::PurchaseSkin(const QString& skinId) {
    OwnedSkins::PurchaseSkin(skinId);
    Log::Info("Skin purchased: {}", skinId);
}

void ShopManagerBase::PurchaseEmoji(const QString& emojiName) {
    EmojiProvider::Instance().PurchaseEmoji(emojiName);
    Log::Info("Claimed emoji: {}", emojiName);
}

void ShopManagerBase::PurchaseAnimation(const QString& animationName) {
    EmoteAnimationProvider::Instance().PurchaseAnimation(animationName);
    Log::Info("Claimed animation: {}", animationName);
}

// Goes through the live Ads object when there is one and otherwise writes the saved flag directly.
// If the ads are already removed, neither is touched.
void ShopManagerBase::RemoveAd() {
    if (Ads* ads = Ads::Instance(); ads && !ads->IsPurchase()) {
        ads->PurchaseAds();
    } else if (!ads && !Ads::LoadDataPurchase()) {
        Ads::SavePurchaseData(true);
    }
    Log::Info("Ad removed");
}

bool ShopManagerBase::IsRunningSeason(const QString& battlePassId) {
    const BattlePassManager& pass = BattlePassManager::Instance();
    return pass.BattlePassID() == battlePassId && !pass.HasEnded();
}

bool ShopManagerBase::PurchaseBattlePass(const QString& battlePassId) {
    // Checked here too, because this method is public and can be called without
    // ProcessPurchaseItem.
    if (!IsRunningSeason(battlePassId)) {
        Log::Error("Battlepass id is not equal to the current battlepass or it has ended");
        return false;
    }
    BattlePassManager::Instance().BuyPremium();
    Log::Info("Premium battlepass purchased: {}", battlePassId);
    return true;
}

void ShopManagerBase::PurchaseVIP(int vipDuration) {
    Log::Info("[ShopManagerBase] A VIP card of {} days grants nothing", vipDuration);
}

// Gives the parts of the pack and leaves in `pack` only what was new. With skins A and B, of which
// A is owned, the list becomes just B, and B is what gets granted.
void ShopManagerBase::PurchasePack(ShopPack& pack) {
    if (pack.coins > 0) AddCoins(pack.coins);
    if (pack.gems > 0) AddGems(pack.gems);
    // The owned entries must go before anything is granted: afterwards every skin would count as
    // owned and the list would end up empty. The emoji and animation lists below follow the same
    // order.
    KeepUnowned(pack.skins, [](const ShopPack::SkinMapping& skin) { return OwnedSkins::PlayerHasSkin(skin.mesh); });
    for (const auto& skin : pack.skins) PurchaseSkin(skin.mesh);
    KeepUnowned(pack.emojiNames, [](const QString& name) { return EmojiProvider::Instance().IsPurchased(name); });
    for (const QString& name : pack.emojiNames) PurchaseEmoji(name);
    KeepUnowned(pack.animationNames,
                [](const QString& name) { return EmoteAnimationProvider::Instance().IsPurchased(name); });
    for (const QString& name : pack.animationNames) PurchaseAnimation(name);
    // Like the pass, no-ads counts among what the pack gave only when it was new.
    const Ads* ads = Ads::Instance();
    // Read before RemoveAd is called, since afterwards the ads would count as removed already and
    // the flag would be cleared even when it was new.
    if (pack.removeAd && (ads ? ads->IsPurchase() : Ads::LoadDataPurchase())) pack.removeAd = false;
    if (pack.removeAd) RemoveAd();
    BattlePassManager& pass = BattlePassManager::Instance();
    if (pack.purchaseBattlePass && !pass.HasPremiumPass()) {
        pass.BuyPremium();
    } else {
        // False covers both a pack without a pass and a player who already had premium.
        pack.purchaseBattlePass = false;
    }
    // Sent last, when the lists are final. In a purchase this comes before the success status and
    // while the batch of ProcessPurchaseItem is still open.
    emit OnPackPurchased(&pack);
}

}  // namespace zovu::client

#include "moc_ShopManagerBase.cpp"
