#include "platform/services/local/LocalPaymentPlugin.h"

#include <QUuid>

#include "platform/engine/net/HttpClient.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/local/DevicePrompt.h"

namespace zovu::services {

using namespace engine;

namespace {

Term Summary(const JsonReader& request) {
    const JsonReader bundle = request.Require("bundle");
    const JsonReader amount = bundle.Require("amountData");
    return Term("Device.Payment.Text")
        .With("TITLE", bundle.Require("title").As<QString>())
        .With("PRICE", amount.Require("amount").As<QString>() + ' ' + amount.Require("currencyCode").As<QString>());
}

QString Failure(const QString& code, const QString& message) {
    return QString(R"({"status":false,"error":{"errorCode":%1,"errorMessage":%2}})").arg(ToJson(code), ToJson(message));
}

}  // namespace

Task<QString> LocalPaymentPlugin::StartTokenization(QString request) {
    const auto json = FromJson<JsonReader>(request);
    const auto methods = json.Require("options").Require("paymentMethods").As<QStringList>();
    std::vector<Term> names;
    for (const QString& method : methods) names.emplace_back("Device.Payment." + method);

    const auto choice = co_await DevicePrompt::Ask(Term("Device.Payment.Title"), Summary(json), names);
    if (!choice) co_return Failure("CANCELED", "Canceled by the buyer");
    co_return QString(R"({"status":true,"result":{"token":%1,"paymentMethodType":%2}})")
        .arg(ToJson(QUuid::createUuid().toString(QUuid::Id128)), ToJson(methods[*choice]));
}

Task<QString> LocalPaymentPlugin::StartConfirmation(QString request) {
    const auto json = FromJson<JsonReader>(request);
    const auto confirmed =
        co_await DevicePrompt::Ask(Term("Device.Payment.Title"), Summary(json), {Term("Device.Payment.Confirm")});
    const HttpResponse response =
        co_await HttpClient::Instance().Send({.Method = "POST",
                                              .Url = json.Require("confirmationUrl").As<QString>(),
                                              .Headers = {{{"Content-Type", "text/plain"}}},
                                              .Body = confirmed ? "confirm" : "cancel"});
    if (!confirmed) co_return Failure("CANCELED", "Canceled by the buyer");
    if (!response.Succeeded()) co_return Failure("NETWORK", response.Error);
    co_return QString(R"({"status":true,"paymentId":%1,"bundle":%2})")
        .arg(ToJson(json.Require("paymentId")), ToJson(json.Require("bundle")));
}

}  // namespace zovu::services
