#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zovu::client {

/// The locks and one-time purchases of one scene's shop. They stay on the device, and each change is saved at once.
/// A record that cannot be read counts as empty.
class InGamePurchaseDataManager {
public:
    explicit InGamePurchaseDataManager(const QString& sceneName) : key_(sceneName + "_PurchaseData") {}

    /// When the offer's lock ends, in UTC ticks.
    std::optional<std::int64_t> GetEndTime(const QString& code) const;
    void SetEndTime(const QString& code, std::int64_t ticks);
    void RemoveEndTime(const QString& code);

    bool IsNonConsumablePurchased(const QString& code) const;
    void SetNonConsumablePurchased(const QString& code);

private:
    QString key_;
};

}  // namespace zovu::client
