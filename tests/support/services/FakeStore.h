/*
 * Plays the store for tests: each request is recorded at once, and Initialize and Purchase work
 * out their outcome in a callback handed to Later. The error strings are read when that callback
 * runs, not when the request is made. A successful purchase stays in Open until Confirm names its
 * transaction.
 */
#pragma once

#include <map>

#include "platform/services/Store.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

/// Sells every product of the catalog at one price.
class FakeStore : public Fake<Store, FakeStore> {
public:
    void Initialize(std::vector<ProductDefinition> catalog) override {
        Later([this, catalog] {
            if (!InitializeError.isEmpty()) return emit InitializeFailed(InitializeError);
            for (const ProductDefinition& definition : catalog) {
                // An entry that is already there is kept, such as a product a test has put in or
                // one whose receipt a purchase has stored.
                Products.try_emplace(definition.Id, Product{definition, true, Price,
                                                            QString("%1 %2").arg(Price).arg(Currency), Currency});
            }
            emit Initialized();
        });
    }

    std::optional<Product> Find(const QString& id) const override {
        return Products.contains(id) ? std::optional(Products.at(id)) : std::nullopt;
    }

    void Purchase(const QString& id) override {
        Purchases.append(id);
        Later([this, id] {
            if (!PurchaseError.isEmpty()) return emit PurchaseFailed(id, PurchaseError);
            // Throws for an id that is not in Products, so the catalog must be filled first.
            Product bought = Products.at(id);
            bought.Receipt = R"({"Payload":"{\"json\":\"order\",\"signature\":\"signed\"}"})";
            // Stored before the new transaction id is set, so Find shows the receipt but not this
            // purchase's id.
            if (bought.Type != ProductType::Consumable) Products[id] = bought;
            bought.TransactionId = QString("order-%1").arg(++transactions_);
            Open.push_back(bought);
            emit Purchased(bought);
        });
    }

    void Confirm(const QString& transactionId) override {
        Confirmed.append(transactionId);
        std::erase_if(Open, [&](const Product& open) { return open.TransactionId == transactionId; });
    }

    /// Reports every open purchase again, as a store does after it has been initialised anew.
    void RaiseOpenPurchases() {
        // Loops over a copy, because a handler of Purchased may call Confirm, which erases from
        // Open.
        for (const Product& open : std::vector(Open)) emit Purchased(open);
    }

    double Price = 1.99;
    QString Currency = "USD";
    QString InitializeError;
    QString PurchaseError;
    std::map<QString, Product> Products;

    QStringList Purchases;
    QStringList Confirmed;
    std::vector<Product> Open;

private:
    int transactions_ = 0;
};

}  // namespace zovu::services
