#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {
class Attribution;
struct Product;
struct Transaction;
}  // namespace zovu::services

namespace zovu::client {

/// Connects the attribution service when it is made and after every pause, and sends it events and purchases.
class TenjinAnalyticsController : public QObject, public engine::Singleton<TenjinAnalyticsController> {
public:
    explicit TenjinAnalyticsController(QString sdkKey = {});

    bool Initialized() const { return initialized_; }

    void SendEvent(const QString& name, const QString& value);

    /// Counts and reports a store purchase, as far as its receipt can be read.
    void OnProcessPurchase(const services::Product& product);
    void CompletedAndroidPurchase(const services::Transaction& transaction);

private:
    /// Configured at first use; null where the device has no such service.
    services::Attribution* Service();
    void Connect();
    engine::Task<> ForwardAttributionData();

    QString sdkKey_;
    services::Attribution* service_ = nullptr;
    bool initialized_ = false;
};

}  // namespace zovu::client
