#pragma once

#include "platform/engine/async/Task.h"
#include "platform/services/Store.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// Asks the player to confirm, takes no money, and remembers on the device what is owned for good and which
/// purchases the game has not confirmed yet. It prices in roubles where the device speaks Russian, else in dollars,
/// unless the settings name a currency.
class LocalStore final : public Store {
public:
    explicit LocalStore(LocalSettings settings) : settings_(std::move(settings)) {}

    void Initialize(std::vector<ProductDefinition> catalog) override;
    std::optional<Product> Find(const QString& id) const override;
    void Purchase(const QString& id) override { Sell(id); }
    void Confirm(const QString& transactionId) override;

    QString Currency() const;

    struct OpenPurchase {
        QString TransactionId;
        QString ProductId;
        QString Receipt;
        ZOVU_RECORD(OpenPurchase, TransactionId, ProductId, Receipt)
    };

private:
    engine::Task<> Sell(QString id);
    std::vector<OpenPurchase> OpenPurchases() const;
    void SetOpenPurchases(const std::vector<OpenPurchase>& open);

    LocalSettings settings_;
    std::vector<ProductDefinition> catalog_;
    bool selling_ = false;
};

}  // namespace zovu::services
