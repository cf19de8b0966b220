#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::services {

enum class ProductType { Consumable, NonConsumable, Subscription };
BOOST_DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

struct ProductDefinition {
    QString Id;
    ProductType Type = ProductType::Consumable;
};

struct Product : ProductDefinition {
    bool AvailableToPurchase = false;
    double LocalizedPrice = 0;
    QString LocalizedPriceText;
    QString IsoCurrencyCode;
    /// JSON whose "Payload" is JSON text with "json" and "signature". Empty unless the product is owned or was just
    /// bought.
    QString Receipt;
    /// Of the purchase that Purchased reports; empty otherwise.
    QString TransactionId;
};

/// In-app purchases. Its signals never come from within the call that caused them. A purchase stays open until the
/// game confirms it, and is reported as purchased again after every initialisation until then.
class Store : public QObject, public engine::Singleton<Store> {
    Q_OBJECT

public:
    virtual void Initialize(std::vector<ProductDefinition> catalog) = 0;

    /// Nothing before Initialized, and for a product that the store does not know.
    virtual std::optional<Product> Find(const QString& id) const = 0;

    /// Ends with Purchased or PurchaseFailed.
    virtual void Purchase(const QString& id) = 0;

    /// The game has granted the purchase for good. An unknown id changes nothing.
    virtual void Confirm(const QString& transactionId) = 0;

signals:
    void Initialized();
    void InitializeFailed(const QString& message);
    void Purchased(const Product& product);
    void PurchaseFailed(const QString& id, const QString& reason);
};

}  // namespace zovu::services
