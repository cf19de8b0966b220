#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "client/ads/AdPresenters.h"
#include "client/shop/purchase/LocalShopProvider.h"
#include "client/shop/purchase/ShopTypes.h"

namespace zovu::client {

class ShopItem;

/// The core of the shop: takes the money, grants what a card sells, and keeps the records of purchases. Each grant,
/// with whatever its caller adds in the same batch, reaches the disk in one save. The store's side is left to a
/// subclass.
class ShopManagerBase : public QObject {
    Q_OBJECT

public:
    static constexpr const char* AdKey = "SHOP_PURCHASE";

    /// Only cards that may be sold.
    explicit ShopManagerBase(std::vector<ShopItem*> cards);

    const std::vector<QPointer<ShopItem>>& shopItems() const { return shopItems_; }
    LocalShopProvider& LocalProvider() { return localShopProvider_; }
    std::vector<QString> LocalPurchasedItems() { return localShopProvider_.GetData(); }

    void BuyProduct(const QString& itemId);
    void BuyProduct(ShopItem& card);

    /// The grant of a purchase made elsewhere: the store, the payment page. A product that no card sells, or a pass
    /// whose season is no longer running, grants nothing and gives false. The caller may open a
    /// PrefsManager::SaveBatch around it to save more in the same write, such as the end of an open payment.
    bool ProcessPurchaseItem(const QString& productId);
    bool ProcessPurchaseItem(ShopItem* card);

    /// Whether the card may be paid for now: its window has a purchase left, a pass's season is running, a card sold
    /// once is not owned, and neither it nor a chest is under payment.
    bool CanBuyNow(const ShopItem& card);
    /// Whether a rouble payment of the card is open, and holds the card back until it is settled: a card sold once
    /// or a chest, whose second payment could buy nothing.
    static bool IsPaymentOpen(const ShopItem& card);

    std::optional<bool> IsPurchased(const ShopItem& card);
    /// Whether a card that is sold once has been: so a second tap, or a skin granted elsewhere, is not paid again.
    bool IsOwned(const ShopItem& card);
    std::optional<QString> GetProductPriceStringFromStore(const QString& productId) const;
    float GetProductPriceFromStore(const QString& productId) const;
    bool ShopHasSkin(const QString& skinName) const;
    void InvokeStoreInitializing() { emit OnStoreInitialized(); }

    /// The price of a card's next purchase now, or nothing when its window has no purchase left.
    static std::optional<Payment> CurrentPayment(const ShopItem& card);
    /// While a grant that the shop takes the price of itself is under way (coins, gems, free, an ad): that price.
    /// None for a grant paid through the store or the payment page.
    const std::optional<Payment>& PaymentUnderWay() const { return paymentUnderWay_; }

    ShopItem* FindCard(const QString& productId) const;
    /// The first card that sells the skin, alone or in a pack.
    ShopItem* FindCardSellingSkin(const QString& skinName) const;

    static void AddCoins(int value);
    static void AddGems(int value);
    static void PurchaseSkin(const QString& skinId);
    static void PurchaseEmoji(const QString& emojiName);
    static void PurchaseAnimation(const QString& animationName);
    static void RemoveAd();
    /// False, granting nothing, unless the season of the pass is running.
    static bool PurchaseBattlePass(const QString& battlePassId);
    static void PurchaseVIP(int vipDuration);
    void PurchasePack(ShopPack& pack);

    /// Whether the running season sells this pass: it exists, is the card's and has not ended.
    static bool IsRunningSeason(const QString& battlePassId);

    virtual void LoadCatalog() = 0;
    virtual void UnloadCatalog() = 0;
    virtual bool IsStoreAvailable() const = 0;
    virtual bool CanBePurchased(const ShopItem& card) const = 0;
    virtual bool IsPurchasedInStore(const ShopItem& card) const = 0;
    virtual bool Exists(const ShopItem& card) const = 0;
    virtual void InitiatePurchase(const ShopItem& card) = 0;
    virtual std::optional<QString> GetProductPriceString(const QString& productId) const = 0;
    virtual float GetProductPrice(const QString& productId) const = 0;
    virtual void RestorePurchases() = 0;

signals:
    void OnItemPurchaseStatus(zovu::client::ShopItem* card, zovu::client::PurchaseStatus status);
    void OnStoreInitialized();
    void OnEmailRequired(zovu::client::ShopItem* card);
    void OnItemPurchased(zovu::client::ShopItem* card);
    void OnPackPurchased(zovu::client::ShopPack* pack);

private:
    void WatchAd(ShopItem& card);
    void PayWith(ShopItem& card, PaymentType currency, float price);
    /// Grants the card as paid for by `paid`.
    bool GrantPaid(ShopItem& card, const Payment& paid);

    std::vector<QPointer<ShopItem>> shopItems_;
    LocalShopProvider localShopProvider_;
    RewardedAdProvider ad_;
    QPointer<ShopItem> shopItemForAd_;
    std::optional<Payment> paymentUnderWay_;
};

}  // namespace zovu::client
