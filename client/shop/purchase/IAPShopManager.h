#pragma once

#include "client/shop/purchase/ShopManagerBase.h"
#include "platform/services/Store.h"

namespace zovu::client {

/// The store's product ids and kinds, from "IAPProductCatalog".
struct ProductCatalog {
    static constexpr const char* kPath = "resources/IAPProductCatalog.json";

    struct Entry {
        static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;
        QString Id;
        services::ProductType Type = services::ProductType::Consumable;
        ZOVU_RECORD(Entry, Id, Type)
    };

    std::vector<Entry> products;
    ZOVU_RECORD(ProductCatalog, products)
};

/// The shop core over the store. A store purchase is granted once: its transaction id is kept under
/// "ProcessedStoreTransactions", on the device only, in the same save as its grant, and only then is it confirmed
/// to the store. One that the store delivers again is confirmed, not granted.
class IAPShopManager final : public ShopManagerBase {
public:
    static constexpr const char* kProcessedTransactionsKey = "ProcessedStoreTransactions";

    using ShopManagerBase::ShopManagerBase;

    void LoadCatalog() override;
    void UnloadCatalog() override {}
    bool IsStoreAvailable() const override { return initialized_; }
    bool CanBePurchased(const ShopItem& card) const override;
    bool IsPurchasedInStore(const ShopItem& card) const override;
    bool Exists(const ShopItem& card) const override;
    void InitiatePurchase(const ShopItem& card) override;
    std::optional<QString> GetProductPriceString(const QString& productId) const override;
    float GetProductPrice(const QString& productId) const override;
    void RestorePurchases() override;

    void OnInitialized();
    void OnInitializeFailed(const QString& message);
    void ProcessPurchase(const services::Product& product);
    void OnPurchaseFailed(const QString& productId, const QString& reason);

    static std::vector<QString> ProcessedTransactions();

private:
    void InitializePurchasing(const ProductCatalog& catalog);

    bool initialized_ = false;
};

}  // namespace zovu::client
