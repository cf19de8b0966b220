/*
 * Records what the game reports to analytics and attribution, and answers its requests from fields
 * that a test can set. Reports are stored at the call, while answers arrive a frame later through
 * `Answer`. The answer's value is copied when the request is made, so a field must be set before
 * that.
 */
#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

class FakeAnalytics : public Fake<Analytics, FakeAnalytics> {
public:
    void Activate(const AnalyticsConfig& config) override { Config = config; }
    void SetDataSending(bool) override {}

    void ReportEvent(const QString& name, const QString& json) override {
        Events.push_back(name.toStdString());
        // Two `level` events with `{"n":1}` and `{"n":2}` leave two entries in `Events` and only
        // the second JSON here.
        Parameters[Events.back()] = json.toStdString();
    }

    void ReportError(const QString& identifier, const QString& message, const QString&) override {
        // The third argument is dropped, so a test can't check it.
        Errors.emplace_back(identifier, message);
    }
    void ReportExternalAttribution(const std::map<QString, QString>& data) override { AttributionData = data; }
    QString DeviceId() override { return "device"; }
    engine::Task<QString> RequestDeviceIdHash() override { return Answer(DeviceIdHash); }
    engine::Task<DeferredDeepLink> RequestDeferredDeepLink() override { return Answer(DeepLink); }

    QString DeviceIdHash = "device-hash";
    DeferredDeepLink DeepLink;

    AnalyticsConfig Config;
    std::vector<std::string> Events;
    /// Of the latest event of each name.
    std::map<std::string, std::string> Parameters;
    std::vector<std::pair<QString, QString>> Errors;
    std::map<QString, QString> AttributionData;
};

class FakeAttribution : public Fake<Attribution, FakeAttribution> {
public:
    void Configure(const QString& appKey, const QStringList&) override { AppKey = appKey; }
    void Connect() override { ++Connections; }
    engine::Task<std::map<QString, QString>> RequestAttributionData() override { return Answer(Data); }
    void SubscribeToAdRevenue() override {}
    void SendEvent(const QString& name, const QString& value) override { Events.emplace_back(name, value); }
    void ReportTransaction(const Transaction& transaction) override { Transactions.push_back(transaction); }

    // The default answer has one entry; assigning a new map replaces it whole.
    std::map<QString, QString> Data{{"ad_network", "organic"}};

    QString AppKey;
    int Connections = 0;
    // Kept in call order with their values, so repeats of a name all stay, unlike in
    // `FakeAnalytics::Parameters`.
    std::vector<std::pair<QString, QString>> Events;
    std::vector<Transaction> Transactions;
};

}  // namespace zovu::services
