#pragma once

#include <memory>

#include "client/shop/purchase/ShopManagerBase.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

class ShopItem;

/// The shop's place in the menu: it owns the shop core over the store, shows its outcomes, and routes rouble prices
/// through the receipt e-mail dialog to the payment page. It lives outside the shop screen, so that open payments
/// are granted while the screen is closed.
class ShopManager : public engine::Component, public engine::SceneSingleton<ShopManager> {
    Q_OBJECT

public:
    static constexpr const char* ItemNameKey = "ITEM_NAME";

    struct Settings {
        QString PurchaseSuccessfulHeaderMessage;
        QString PurchaseFailedHeaderMessage;
        QString SuccessPurchaseMessage;
        QString PurchaseNotAvailableMessage;
        QString StoreNotAvailableMessage;
        QString NotEnoughCoinsMessage;
        QString NotEnoughGemsMessage;
        QString TermFreeString;
        QString TermWatchAdString;
        ZOVU_RECORD(Settings, PurchaseSuccessfulHeaderMessage, PurchaseFailedHeaderMessage, SuccessPurchaseMessage,
                    PurchaseNotAvailableMessage, StoreNotAvailableMessage, NotEnoughCoinsMessage, NotEnoughGemsMessage,
                    TermFreeString, TermWatchAdString)
    };

    explicit ShopManager(Settings settings);
    ~ShopManager() override;

    /// Null before OnCreate.
    ShopManagerBase* Manager() const { return manager_.get(); }
    bool Initialized() const { return initialized_; }
    const Settings& Texts() const { return settings_; }

    std::optional<bool> IsPurchased(const ShopItem& card) const;
    std::optional<QString> GetProductPriceStringFromStore(const QString& productId) const;
    float GetProductPriceFromStore(const QString& productId) const;
    void BuyProduct(const QString& productId);
    void BuyProduct(ShopItem& card);
    bool ShopHasSkin(const QString& skinName) const;
    void RestorePurchases();
    void InvokeStoreInitializing();

    /// Opens the shop screen scrolled to the first card that sells the skin. False, and nothing opens, when no card
    /// sells it.
    bool OpenShopAt(const QString& skinName);

    /// Every card of the menu that may be sold, inactive ones included, in the order of the scene.
    std::vector<ShopItem*> GetShopItems() const;

    /// The e-mail dialog's answer: starts the rouble payment of the card.
    void OnStartPurchase(ShopItem* card, const QString& email);
    /// The payment page's outcomes. A success grants the product once; its caller batches the save (see the note in
    /// ShopManagerBase::ProcessPurchaseItem).
    void Yookassa_OnPurchaseSuccess(const QString& paymentId, const QString& productId);
    void Yookassa_OnPurchaseError(const QString& message);

    /// What "purchased" reports.
    QString CollectAnalytical(const ShopItem& card) const;

signals:
    /// Whenever the core says that the store is initialised.
    void OnShopManagerInitialized();
    /// OpenShopAt's card.
    void OnOpenAtCard(ShopItem* card);

private:
    void OnCreate() override;
    void OnStart() override;

    void OnStoreInitialized();
    void OnItemPurchaseStatus(ShopItem* card, PurchaseStatus status);
    void OnPackPurchased(ShopPack* pack);
    void OnEmailRequired(ShopItem* card);
    void SubscribeToPaymentPage();

    Settings settings_;
    std::unique_ptr<ShopManagerBase> manager_;
    bool initialized_ = false;
};

}  // namespace zovu::client
