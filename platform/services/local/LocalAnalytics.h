#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace zovu::services {

/// Appends what it is told to analytics.jsonl in the data folder, one JSON object a line.
class LocalAnalytics final : public Analytics {
public:
    /// Where the device may remember an install link of its own, in place of the settings' one.
    static constexpr const char* kDeferredDeepLinkKey = "DeferredDeepLink";

    explicit LocalAnalytics(QString deepLink) : deepLink_(std::move(deepLink)) {}

    void Activate(const AnalyticsConfig& config) override;
    void SetDataSending(bool enabled) override { sending_ = enabled; }
    void ReportEvent(const QString& name, const QString& json) override;
    void ReportError(const QString& identifier, const QString& message, const QString& details) override;
    void ReportExternalAttribution(const std::map<QString, QString>& data) override;
    QString DeviceId() override;
    engine::Task<QString> RequestDeviceIdHash() override;
    engine::Task<DeferredDeepLink> RequestDeferredDeepLink() override;

private:
    void Send(const char* kind, const QString& name, const QString& json) const;

    QString deepLink_;
    bool sending_ = false;
};

/// The same, in attribution.jsonl. Every install is organic.
class LocalAttribution final : public Attribution {
public:
    void Configure(const QString& appKey, const QStringList& optInParameters) override;
    void Connect() override;
    engine::Task<std::map<QString, QString>> RequestAttributionData() override;
    void SubscribeToAdRevenue() override;
    void SendEvent(const QString& name, const QString& value) override;
    void ReportTransaction(const Transaction& transaction) override;

private:
    QMetaObject::Connection adRevenue_;
};

}  // namespace zovu::services
