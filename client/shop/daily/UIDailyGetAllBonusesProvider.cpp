/*
 * Sells the rest of the daily calendar as one shop product and shows what it gave. A click starts
 * the purchase; the shop core's purchase signal makes DailyBonusManager collect the remaining
 * days, and that manager's own signal then fills and shows the success window. The product's price
 * text is read once the shop is initialized.
 */
#include "client/shop/daily/UIDailyGetAllBonusesProvider.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/windows/WindowManager.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void UIDailyGetAllBonusesProvider::OnCreate() {
    if (!ClaimInstance()) return;
    Subscribe();
}

void UIDailyGetAllBonusesProvider::OnStart() {
    // Tried again because the shop or its core may not have existed at OnCreate.
    Subscribe();
    if (auto* manager = DailyBonusManager::Instance()) {
        connect(manager, &DailyBonusManager::OnDailyBonusAllRewardsCollected, this,
                &UIDailyGetAllBonusesProvider::OnDailyBonusAllRewardsCollected, Qt::UniqueConnection);
    }
    // The shop may have finished before the connection was made, and its signal would then be
    // missed, so the price is read directly.
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->Initialized()) OnShopManagerInitialized();
}

void UIDailyGetAllBonusesProvider::Subscribe() {
    ShopManager* shop = ShopManager::Instance();
    // Remembering the core makes a repeated call harmless. A second connection to the same one
    // would run OnItemPurchased twice for one purchase.
    if (!shop || !shop->Manager() || subscribedCore_ == shop->Manager()) return;
    subscribedCore_ = shop->Manager();
    connect(shop, &ShopManager::OnShopManagerInitialized, this,
            &UIDailyGetAllBonusesProvider::OnShopManagerInitialized);
    // Inside the purchase's own save, so that the calendar's taken days land with the store's transaction.
    connect(shop->Manager(), &ShopManagerBase::OnItemPurchased, this, &UIDailyGetAllBonusesProvider::OnItemPurchased);
}

void UIDailyGetAllBonusesProvider::OnShopManagerInitialized() {
    const ShopManager* shop = ShopManager::Instance();
    const auto price =
        shop && shop->Manager() ? shop->GetProductPriceStringFromStore(settings_.productId) : std::nullopt;
    // A price the store cannot give becomes an empty text, and PriceChanged is emitted all the
    // same.
    price_ = price.value_or(QString());
    emit PriceChanged();
}

void UIDailyGetAllBonusesProvider::OnPurchaseButtonClicked() {
    if (ShopManager* shop = ShopManager::Instance(); shop && shop->Manager()) shop->BuyProduct(settings_.productId);
}

void UIDailyGetAllBonusesProvider::OnItemPurchased(ShopItem* card) {
    // The signal reports other products' purchases too; only this product may collect the
    // calendar.
    if (!card || card->productId() != settings_.productId) return;
    if (auto* manager = DailyBonusManager::Instance()) manager->CollectAllRewards();
}

void UIDailyGetAllBonusesProvider::OnDailyBonusAllRewardsCollected(const AllRewardsData& data) {
    if (auto* window = FindComponent<UIDailyRewardGetAllSuccessWindow>(Inactive::Include)) {
        window->SetShown(true);
        window->LoadData(data);
    }
}

// Builds one cell per currency with an amount and one per item, currency first. A total of 300
// coins and no gems with two skins gives three cells. An empty result is logged and still
// assigned, which clears cells left from an earlier showing.
void UIDailyRewardGetAllSuccessWindow::LoadData(const AllRewardsData& data) {
    std::vector<DailyPrizeCell> cells;
    if (data.TotalReward.coins > 0) cells.push_back({.Icon = "coin", .Amount = data.TotalReward.coins});
    if (data.TotalReward.gems > 0) cells.push_back({.Icon = "gem", .Amount = data.TotalReward.gems});
    for (const QString& model : data.SkinSprites) cells.push_back({.Model = model});
    for (const QString& model : data.EmojiPrefabs) cells.push_back({.Model = model});
    for (const QString& name : data.AnimationNames) cells.push_back({.Animation = name});
    if (cells.empty()) Log::Error("Rewards data is empty");
    Items().Assign(cells);
}

void UIDailyRewardGetAllSuccessWindow::OnEnable() {
    // Paired with UnregisterWindow in OnDisable; the two must stay balanced.
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
    AudioSystem::Play(SoundType::Victory);
}

void UIDailyRewardGetAllSuccessWindow::OnDisable() {
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
}

}  // namespace zovu::client

#include "moc_UIDailyGetAllBonusesProvider.cpp"
