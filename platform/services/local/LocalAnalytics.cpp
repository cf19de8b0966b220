#include "platform/services/local/LocalAnalytics.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUuid>

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

using namespace engine;

namespace {

constexpr const char* kAttributionFile = "attribution.jsonl";
constexpr qint64 kMaxFileBytes = 4 << 20;

using Texts = std::map<QString, QString>;

struct Line {
    QString Time;
    QString Kind;
    QString Name;
    std::optional<JsonReader> Data;
    ZOVU_RECORD(Line, Time, Kind, Name, Data)
};

/// A full file becomes "<name>.old", so the two hold a bounded history.
void Append(const char* fileName, const char* kind, const QString& name, const QString& json = {}) {
    const QString path = App().DataPath(fileName);
    if (QFile(path).size() > kMaxFileBytes) {
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    QFile file(path);
    if (!file.open(QIODevice::Append)) return;
    const auto data = json.isEmpty() ? std::nullopt : TryFromJson<JsonReader>(json);
    file.write(ToJson(Line{FormatTicks(DeviceUtcTicks()), kind, name, data}).toUtf8() + '\n');
}

}  // namespace

void LocalAnalytics::Activate(const AnalyticsConfig& config) {
    sending_ = config.DataSending;
    Send("Activation", config.FirstActivationAsUpdate ? "update" : "install", {});
}

void LocalAnalytics::ReportEvent(const QString& name, const QString& json) {
    Send("Event", name, json);
}

void LocalAnalytics::ReportError(const QString& identifier, const QString& message, const QString& details) {
    Send("Error", identifier, ToJson(Texts{{"message", message}, {"details", details}}));
}

void LocalAnalytics::ReportExternalAttribution(const Texts& data) {
    Send("Attribution", {}, ToJson(data));
}

QString LocalAnalytics::DeviceId() {
    DeviceMemory& memory = DeviceMemory::Instance();
    if (!memory.HasKey("DeviceId")) memory.Remember("DeviceId", QUuid::createUuid().toString(QUuid::Id128));
    return memory.GetString("DeviceId");
}

Task<QString> LocalAnalytics::RequestDeviceIdHash() {
    co_await Wait::NextFrame();
    co_return QCryptographicHash::hash(DeviceId().toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
}

Task<DeferredDeepLink> LocalAnalytics::RequestDeferredDeepLink() {
    co_await Wait::NextFrame();
    // A link remembered by the device stands for the install link that brought this data folder.
    const DeviceMemory& memory = DeviceMemory::Instance();
    co_return DeferredDeepLink{.Text = memory.HasKey(kDeferredDeepLinkKey) ? memory.GetString(kDeferredDeepLinkKey)
                                                                           : deepLink_};
}

void LocalAnalytics::Send(const char* kind, const QString& name, const QString& json) const {
    if (sending_) Append("analytics.jsonl", kind, name, json);
}

void LocalAttribution::Configure(const QString&, const QStringList& optInParameters) {
    Append(kAttributionFile, "OptIn", {}, ToJson(optInParameters));
}

void LocalAttribution::Connect() {
    Append(kAttributionFile, "Connect", {});
}

Task<Texts> LocalAttribution::RequestAttributionData() {
    co_await Wait::NextFrame();
    co_return Texts{{"ad_network", "organic"}};
}

void LocalAttribution::SubscribeToAdRevenue() {
    if (adRevenue_) return;
    adRevenue_ = connect(&AdNetwork::Instance(), &AdNetwork::RevenuePaid, this, [](AdFormat, const AdInfo& ad) {
        Append(kAttributionFile, "AdRevenue", ad.NetworkName, ToJson(ad.Revenue));
    });
}

void LocalAttribution::SendEvent(const QString& name, const QString& value) {
    Append(kAttributionFile, "Event", name, value);
}

void LocalAttribution::ReportTransaction(const Transaction& transaction) {
    const QString total = QString::number(transaction.UnitPrice * transaction.Quantity);
    Append(kAttributionFile, "Transaction", transaction.ProductId, ToJson(Texts{{transaction.CurrencyCode, total}}));
}

}  // namespace zovu::services
