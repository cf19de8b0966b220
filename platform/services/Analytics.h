#pragma once

#include <map>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

struct AnalyticsConfig {
    QString ApiKey;
    bool FirstActivationAsUpdate = false;
    int SessionTimeoutSeconds = 10;
    bool Logs = false;
    bool DataSending = false;
    bool AppOpenTracking = false;
    bool CrashReporting = false;
    bool SessionAutoTracking = false;
};

/// What the install link carried. `Text` is the link, or after an error the referrer.
struct DeferredDeepLink {
    QString Text;
    std::optional<QString> Error;
};

/// The analytics service.
class Analytics : public QObject, public engine::Singleton<Analytics> {
public:
    virtual void Activate(const AnalyticsConfig& config) = 0;
    virtual void SetDataSending(bool enabled) = 0;

    /// `json` is an object of parameters, or empty.
    virtual void ReportEvent(const QString& name, const QString& json) = 0;
    virtual void ReportError(const QString& identifier, const QString& message, const QString& details) = 0;
    virtual void ReportExternalAttribution(const std::map<QString, QString>& data) = 0;

    virtual QString DeviceId() = 0;
    virtual engine::Task<QString> RequestDeviceIdHash() = 0;
    virtual engine::Task<DeferredDeepLink> RequestDeferredDeepLink() = 0;
};

}  // namespace zovu::services
