/*
 * Turns the purchase of a card with a prize set into a spin and a granted prize. The purchase
 * signal writes an entry to PendingRoulettes and queues its id; OnUpdate takes one id at a time
 * once the screen is free. The prize is drawn and stored before the wheel turns, and granted when
 * the wheel stops. `current_` holds the entry's id from the start of the spin until the result
 * window closes, which keeps the next one waiting.
 */
#include "client/shop/roulette/RouletteController.h"

#include "client/shell/save/PrefsManager.h"
#include "client/shell/windows/MenuManager.h"
#include "client/shop/roulette/PendingRoulettes.h"
#include "client/shop/roulette/RouletteInfoView.h"
#include "client/shop/roulette/RouletteResultView.h"
#include "client/shop/roulette/RouletteScrollView.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::client::roulette {

using namespace engine;

// Null means that the card brings no spin; OnItemPurchased and ShopManagerBase::IsPaymentOpen both
// use it as that test.
const RouletteItemsAsset* RouletteController::AssetOf(const ShopItem& card) {
    const ShopItemData& data = card.itemData();
    switch (data.category) {
        case ShopItemCategory::Chest: return RouletteSets::Find(data.rouletteItems);
        case ShopItemCategory::Pack: return RouletteSets::Find(data.shopPack.rouletteItems);
        default: return nullptr;
    }
}

void RouletteController::OnCreate() {
    // An object that does not get the claim stops here, so it neither subscribes nor queues the
    // stored entries a second time.
    if (!ClaimInstance()) return;
    connect(&MenuEvents::Instance(), &MenuEvents::OnMenuVisibilityChanged, this,
            [this](bool visible) { menuVisible_ = visible; });
    Subscribe();
    // What an earlier run paid for and did not grant.
    for (const PendingRoulette& entry : PendingRoulettes::Read()) queue_.push_back(entry.Id);
}

void RouletteController::OnStart() {
    // Tried again in case the shop had no manager yet in OnCreate; if it had, this does nothing.
    Subscribe();
    // The unique connection keeps a repeated call from connecting the slot twice.
    if (Wheel())
        connect(Wheel(), &RouletteScrollView::OnAnimationEnded, this, &RouletteController::OnRouletteAnimationEnded,
                Qt::UniqueConnection);
    if (Result())
        connect(Result(), &RouletteResultView::OnClosed, this, &RouletteController::OnResultClosed,
                Qt::UniqueConnection);
}

void RouletteController::Subscribe() {
    // From the start, not only once the store is ready: a resumed payment may pay for a chest before that.
    ShopManager* shop = ShopManager::Instance();
    // The manager already connected to is remembered, because a second connection would write two
    // entries, and so give two prizes, for one purchase.
    if (!shop || !shop->Manager() || subscribedCore_ == shop->Manager()) return;
    subscribedCore_ = shop->Manager();
    connect(shop->Manager(), &ShopManagerBase::OnItemPurchased, this, &RouletteController::OnItemPurchased);
}

void RouletteController::OnItemPurchased(ShopItem* card) {
    if (!card || !AssetOf(*card)) return;
    // Inside the purchase's batch, so the entry and the charge reach the disk together.
    const ShopManagerBase* core = ShopManager::Instance() ? ShopManager::Instance()->Manager() : nullptr;
    // No payment under way means the grant came through the store or the payment page, so it is
    // recorded as `Dollars`. A chest bought for 100 coins is recorded as `Coins` with a price of
    // 100, which HandleNothingLeft can give back.
    const auto paid = core ? core->PaymentUnderWay() : std::nullopt;
    queue_.push_back(PendingRoulettes::Add(card->productId(), paid.value_or(Payment{.Type = PaymentType::Dollars})));
}

// Holds a spin back while another is on screen, the menu is hidden, the wheel or result window is
// absent, or the window of a pack's goods is still showing.
bool RouletteController::CanShowNow() const {
    if (current_ != 0 || !menuVisible_ || !Wheel() || !Result()) return false;
    const auto* pack = FindComponent<UIGetMultipleItemsSuccessWindow>(Inactive::Include);
    return !(pack && pack->IsShown());
}

void RouletteController::OnUpdate() {
    // Asked on each update, so a queued spin begins by itself as soon as whatever blocked it is
    // gone.
    if (!queue_.empty() && CanShowNow()) StartNext();
}

void RouletteController::StartNext() {
    const int id = queue_.front();
    // Only the id leaves the queue. The stored entry stays until its prize is granted or it is
    // settled, so a quit from here on still finds it at the next start.
    queue_.pop_front();
    const auto entry = PendingRoulettes::Find(id);
    // The entry may have been removed since its id was queued.
    if (!entry) return;
    if (entry->Prize) return ClaimAndShow(id, *entry->Prize);  // drawn before a quit: grant and show it now
    const ShopItem* card = ShopManager::Instance() && ShopManager::Instance()->Manager()
                               ? ShopManager::Instance()->Manager()->FindCard(entry->ProductId)
                               : nullptr;
    const RouletteItemsAsset* asset = card ? AssetOf(*card) : nullptr;
    // A product that no card sells any more, a card without a set and a set with nothing left all
    // end up as empty lists, and so in HandleNothingLeft.
    const RouletteLists lists = asset ? RouletteProvider::GetFilteredRouletteItems(*asset) : RouletteLists{};
    if (!lists.IsNotEmpty()) return HandleNothingLeft(*entry, card);
    ShowRoulette(id, lists, *asset);
}

// Settles an entry that has no prize to draw, according to how it was paid. `card` may be null,
// and then the payment alone decides.
void RouletteController::HandleNothingLeft(const PendingRoulette& entry, const ShopItem* card) {
    // A pack's price also bought the rest of what it holds, which was granted with the purchase: only its spin is lost.
    if (card && card->itemData().category == ShopItemCategory::Pack) {
        Log::Warning("[RouletteController] {} has nothing left to win; the rest of the pack was granted",
                     entry.ProductId);
        return PendingRoulettes::Remove(entry.Id);
    }
    // An entry without a recorded payment is treated as paid in money, so it is kept rather than
    // dropped.
    const Payment paid = entry.Paid.value_or(Payment{.Type = PaymentType::Dollars});
    switch (paid.Type) {
        case PaymentType::Coins:
        case PaymentType::Gems: {
            // The cast loses nothing for a price recorded by ShopManagerBase::PayWith, which
            // stores it already rounded.
            const auto price = static_cast<int>(paid.Price);
            Log::Warning("[RouletteController] {} has nothing left to win; its {} {} are returned", entry.ProductId,
                         price, paid.Type == PaymentType::Coins ? "coins" : "gems");
            // The return and the removal share one save; saved apart, a quit between them would
            // return the price again at the next start.
            PrefsManager::SaveBatch batch;
            paid.Type == PaymentType::Coins ? ShopManagerBase::AddCoins(price) : ShopManagerBase::AddGems(price);
            PendingRoulettes::Remove(entry.Id);
            return;
        }
        case PaymentType::Free:
        case PaymentType::WatchAd:
            Log::Warning("[RouletteController] {} has nothing left to win", entry.ProductId);
            return PendingRoulettes::Remove(entry.Id);
        default:
            // Paid in money, which the game cannot return: it stays written down, for support to settle, and is
            // tried again at the next start.
            Log::Error("[RouletteController] {} was paid for and has nothing left to win; it stays written down",
                       entry.ProductId);
    }
}

void RouletteController::ShowRoulette(int entry, const RouletteLists& lists, const RouletteItemsAsset& asset) {
    const std::vector<RouletteItem> items = RouletteProvider::CreateRouletteItems(lists, false, asset);
    // Drawn from the same items that the wheel is given below, so the prize is among those it
    // shows.
    auto prize = RouletteProvider::GetRandomItemForRoulette(items);
    if (!prize) return PendingRoulettes::Remove(entry);
    // A coins or gems prize shows its category's chance.
    if (prize->Kind == RewardType::Coins) prize->DropChance = RouletteProvider::GetGeneralChance(items, lists.Coins);
    if (prize->Kind == RewardType::Gems) prize->DropChance = RouletteProvider::GetGeneralChance(items, lists.Gems);
    switch (prize->Kind) {
        case RewardType::Skin: Log::Info("Item: Skin, id: {}, chance: {}%", prize->ItemName, prize->DropChance); break;
        case RewardType::Coins:
            Log::Info("Item: Coins, amount: {}, chance: {}%", prize->Value, prize->DropChance);
            break;
        case RewardType::Gems: Log::Info("Item: Gems, amount: {}, chance: {}%", prize->Value, prize->DropChance); break;
        case RewardType::Emoties:
            Log::Info("Item: Emoji, id: {}, chance: {}%", prize->ItemName, prize->DropChance);
            break;
        default: Log::Info("Item: Animation, id: {}, chance: {}%", prize->ItemName, prize->DropChance);
    }
    // Written down before it shows, so that a quit during the spin grants this very prize.
    PendingRoulettes::SetPrize(entry, *prize);
    // Set before the animation starts, because OnRouletteAnimationEnded ignores its signal while
    // this is 0.
    current_ = entry;
    selectedItem_ = *prize;
    Result()->Initialize(*prize);
    Wheel()->SetShown(true);
    // The wheel is told the prize and does not choose it; the animation only leads up to a result
    // that is already stored.
    Wheel()->StartAnimation(items, *prize);
}

void RouletteController::OnRouletteAnimationEnded() {
    if (current_ == 0) return;
    Wheel()->SetShown(false);
    HideInfo();
    ClaimAndShow(current_, selectedItem_);
}

// Reached from a finished spin, and straight from StartNext for a prize drawn in an earlier run,
// which is shown without the wheel.
void RouletteController::ClaimAndShow(int entry, const RouletteItem& prize) {
    // For a prize from an earlier run this is the first time the entry becomes current, and it
    // keeps the next spin waiting until the result is closed.
    current_ = entry;
    selectedItem_ = prize;
    {
        // Grant and removal reach the disk together. A quit before that save leaves the entry with
        // its prize, which is granted at the next start; after it there is nothing left to grant
        // twice.
        PrefsManager::SaveBatch batch;
        prize.ToReward().Grant();
        PendingRoulettes::Remove(entry);
    }
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->Manager()) shop->InvokeStoreInitializing();
    Result()->Initialize(prize);
    Result()->SetShown(true);
}

void RouletteController::OnResultClosed() {
    // Frees the screen, so the next OnUpdate may start another queued spin.
    current_ = 0;
}

// Shows what a chest or a pack's spin can give, without buying or drawing anything. A card without
// a prize set opens nothing.
void RouletteController::ShowInfo(ShopItem& card) {
    const RouletteItemsAsset* asset = AssetOf(card);
    RouletteInfoView* info = Info();
    if (!asset || !info) return;
    const RouletteLists lists = RouletteProvider::GetFilteredRouletteItems(*asset);
    const MultipleProperties& multiple = card.itemData().multiple;
    // The price of the next purchase, as the shop will charge it.
    const Payment payment = ShopManagerBase::CurrentPayment(card).value_or(card.payment());
    info->SetShown(true);
    info->Initialize({.Title = card.Title(),
                      .Description = card.Description(),
                      .ShopItemId = card.productId(),
                      .Items = RouletteProvider::CreateRouletteItems(lists, true, *asset),
                      .Type = payment.Type,
                      .Price = payment.Price,
                      .Multiple = multiple.canBePurchasedMultiple ? std::optional(multiple) : std::nullopt,
                      .ChestSprite = multiple.canBePurchasedMultiple ? asset->multipleChestSprite : asset->chestSprite,
                      .Card = &card});
}

void RouletteController::HideInfo() {
    if (RouletteInfoView* info = Info()) info->SetShown(false);
}

// Looked up on each call, with inactive objects included, because the window is hidden between
// spins. It may be null; CanShowNow checks the wheel and the result window before a spin begins.
RouletteScrollView* RouletteController::Wheel() const {
    return FindComponent<RouletteScrollView>(Inactive::Include);
}
RouletteResultView* RouletteController::Result() const {
    return FindComponent<RouletteResultView>(Inactive::Include);
}
RouletteInfoView* RouletteController::Info() const {
    return FindComponent<RouletteInfoView>(Inactive::Include);
}

}  // namespace zovu::client::roulette

#include "moc_RouletteController.cpp"
