/*
 * Registers the catalogue's products with the store, answers questions about them by product id,
 * and turns the store's purchases into grants. LoadCatalog hands the catalogue to
 * InitializePurchasing, which connects the store's signals and starts it; until OnInitialized
 * arrives, CanBePurchased refuses every card. InitiatePurchase only asks: the outcome comes back
 * through ProcessPurchase or OnPurchaseFailed. The ids of processed transactions are kept in the
 * preferences, so a delivery repeated after a restart is recognised as well.
 */
#include "client/shop/purchase/IAPShopManager.h"

#include "client/shell/analytics/TenjinAnalyticsController.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/purchase/ShopRecords.h"
#include "client/shop/screen/ShopItem.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client {

using namespace engine;
using services::Product;
using services::Store;

namespace {

struct TransactionIds {
    std::vector<QString> Ids;
    ZOVU_RECORD(TransactionIds, Ids)
};

}  // namespace

void IAPShopManager::LoadCatalog() {
    // Covers the store's start as well as the reading: an exception from either is logged and
    // stops here, and the shop goes on with initialized_ as it was.
    try {
        const auto catalog = LoadContent<ProductCatalog>(ProductCatalog::kPath);
        Log::Info("Loaded asset: {}", "IAPProductCatalog");
        Log::Info("Loaded catalog with {} items", catalog.products.size());
        InitializePurchasing(catalog);
    } catch (const std::exception& error) {
        Log::Error("[IAPShopManager] The product catalogue cannot be read: {}", error.what());
    }
}

void IAPShopManager::InitializePurchasing(const ProductCatalog& catalog) {
    std::vector<services::ProductDefinition> definitions;
    for (const auto& entry : catalog.products) definitions.push_back({entry.Id, entry.Type});
    Store& store = Store::Instance();
    // The signals are connected before Initialize, so that nothing raised during it is missed.
    // UniqueConnection keeps a second LoadCatalog from connecting them twice, which would run
    // ProcessPurchase twice for one delivery.
    connect(&store, &Store::Initialized, this, &IAPShopManager::OnInitialized, Qt::UniqueConnection);
    connect(&store, &Store::InitializeFailed, this, &IAPShopManager::OnInitializeFailed, Qt::UniqueConnection);
    connect(&store, &Store::Purchased, this, &IAPShopManager::ProcessPurchase, Qt::UniqueConnection);
    connect(&store, &Store::PurchaseFailed, this, &IAPShopManager::OnPurchaseFailed, Qt::UniqueConnection);
    store.Initialize(std::move(definitions));
}

bool IAPShopManager::CanBePurchased(const ShopItem& card) const {
    if (!initialized_) return false;
    const auto product = Store::Instance().Find(card.productId());
    return product && product->AvailableToPurchase;
}

bool IAPShopManager::IsPurchasedInStore(const ShopItem& card) const {
    // Errs the other way from CanBePurchased: before the store is ready, and for a product it does
    // not know, the card counts as purchased. Otherwise a receipt decides.
    if (!initialized_) return true;
    const auto product = Store::Instance().Find(card.productId());
    return !product || !product->Receipt.isEmpty();
}

bool IAPShopManager::Exists(const ShopItem& card) const {
    return initialized_ && Store::Instance().Find(card.productId()).has_value();
}

void IAPShopManager::InitiatePurchase(const ShopItem& card) {
    Log::Info("Purchasing product: {}", card.productId());
    Store::Instance().Purchase(card.productId());
}

std::optional<QString> IAPShopManager::GetProductPriceString(const QString& productId) const {
    const auto product = Store::Instance().Find(productId);
    return product ? std::optional(product->LocalizedPriceText) : std::nullopt;
}

float IAPShopManager::GetProductPrice(const QString& productId) const {
    const auto product = Store::Instance().Find(productId);
    return product ? static_cast<float>(product->LocalizedPrice) : 0;
}

void IAPShopManager::RestorePurchases() {
    Log::Info("Restore purchases is only available on iOS.");
}

void IAPShopManager::OnInitialized() {
    initialized_ = true;
    emit OnStoreInitialized();
}

void IAPShopManager::OnInitializeFailed(const QString& message) {
    Log::Error("[IAPShopManager] The store failed to initialise: {}", message);
}

std::vector<QString> IAPShopManager::ProcessedTransactions() {
    const auto record = ReadShopRecord<TransactionIds>("IAPShopManager", kProcessedTransactionsKey);
    return record ? record->Ids : std::vector<QString>{};
}

void IAPShopManager::ProcessPurchase(const Product& product) {
    auto processed = ProcessedTransactions();
    // Without an id a repeated delivery could not be told from a new one, so the purchase is
    // neither granted nor confirmed.
    if (product.TransactionId.isEmpty()) {
        Log::Error("[IAPShopManager] A purchase of {} came without a transaction id, and is not granted", product.Id);
        return;
    }
    if (std::ranges::find(processed, product.TransactionId) == processed.end()) {
        // The batch joins the transaction id and the grant in one save, and it ends with this
        // block, before Confirm. With A stored, a delivery of B stores A and B, grants and
        // confirms; a second delivery of B skips the block and is only confirmed. Moving Confirm
        // into the block could close a purchase whose grant is not yet on disk.
        PrefsManager::SaveBatch batch;
        if (!FindCard(product.Id)) {
            // Left open, so that a version of the game that sells it grants it.
            Log::Warning("[IAPShopManager] No card sells {}; its purchase stays open", product.Id);
            return;
        }
        processed.push_back(product.TransactionId);
        PrefsManager::SetString(kProcessedTransactionsKey, ToJson(TransactionIds{processed}));
        ProcessPurchaseItem(product.Id);
        PrefsManager::Save();
        TenjinAnalyticsController::Instance().OnProcessPurchase(product);
    }
    Store::Instance().Confirm(product.TransactionId);
}

void IAPShopManager::OnPurchaseFailed(const QString& productId, const QString& reason) {
    Log::Error("Purchase failed: {}, Reason: {}", productId, reason);
}

}  // namespace zovu::client
