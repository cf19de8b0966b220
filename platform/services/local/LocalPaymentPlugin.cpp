#include "platform/services/local/LocalPaymentPlugin.h"

#include <QUuid>

#include "platform/engine/net/HttpClient.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/SystemShell.h"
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
    const QString url = json.Require("confirmationUrl").As<QString>();
    const auto choice = co_await DevicePrompt::Ask(Term("Device.Payment.Title"), Summary(json),
                                                   {Term("Device.Payment.Confirm"), Term("Device.Payment.OpenPage")});
    const QString success = QString(R"({"status":true,"paymentId":%1,"bundle":%2})")
                                .arg(ToJson(json.Require("paymentId")), ToJson(json.Require("bundle")));
    if (choice == 1) {
        // The buyer pays or cancels on the page, and the game hears of it from the server.
        SystemShell::Instance().OpenUrl(url);
        co_return success;
    }

    const HttpResponse response = co_await HttpClient::Instance().Send({.Method = "POST",
                                                                        .Url = url,
                                                                        .Headers = {{{"Content-Type", "text/plain"}}},
                                                                        .Body = choice ? "confirm" : "cancel"});
    if (!choice) co_return Failure("CANCELED", "Canceled by the buyer");
    if (!response.Succeeded()) co_return Failure("NETWORK", response.Error);
    co_return success;
}

}  // namespace zovu::services
