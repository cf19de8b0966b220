#pragma once

#include "platform/engine/async/Task.h"
#include "platform/services/Store.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// Asks the player to confirm, takes no money, and remembers on the device what is owned for good.
class LocalStore final : public Store {
public:
    explicit LocalStore(LocalSettings settings) : settings_(std::move(settings)) {}

    void Initialize(std::vector<ProductDefinition> catalog) override;
    std::optional<Product> Find(const QString& id) const override;
    void Purchase(const QString& id) override { Sell(id); }

private:
    engine::Task<> Sell(QString id);

    LocalSettings settings_;
    std::vector<ProductDefinition> catalog_;
};

}  // namespace zovu::services
