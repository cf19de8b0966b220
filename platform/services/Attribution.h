#pragma once

#include <QStringList>
#include <map>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

struct Transaction {
    QString ProductId;
    QString CurrencyCode;
    int Quantity = 1;
    double UnitPrice = 0;
    QString Receipt;
    QString Signature;
};

/// The service that tells which campaign brought a player.
class Attribution : public QObject, public engine::Singleton<Attribution> {
public:
    /// Only the named device parameters may be sent.
    virtual void Configure(const QString& appKey, const QStringList& optInParameters) = 0;
    virtual void Connect() = 0;
    virtual engine::Task<std::map<QString, QString>> RequestAttributionData() = 0;

    /// From now on reports the ad network's revenue by itself. Harmless when repeated.
    virtual void SubscribeToAdRevenue() = 0;

    /// `value` may be empty.
    virtual void SendEvent(const QString& name, const QString& value) = 0;
    virtual void ReportTransaction(const Transaction& transaction) = 0;
};

}  // namespace zovu::services
