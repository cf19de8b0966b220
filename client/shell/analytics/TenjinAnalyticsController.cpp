/*
 * Links the game to the attribution service and forwards events and purchases to it. Construction
 * and each return from a pause run Connect, which obtains the service through Service, connects
 * it, requests the attribution data for the analytics and subscribes to ad revenue. A purchase is
 * unpacked in two steps, since the receipt is JSON whose "Payload" is again JSON in text form,
 * with the store's receipt and signature inside.
 */
#include "client/shell/analytics/TenjinAnalyticsController.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Saturate.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Store.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kPaidCountKey = "IAPsPaid";

/// The text under a key of a JSON object, empty when it has none; nothing when `json` is not an object.
std::optional<QString> TextField(const QString& json, const char* key) {
    const auto object = TryFromJson<JsonReader>(json);
    if (!object || !object->IsObject()) return std::nullopt;
    const auto field = object->Find(key);
    return field && field->IsString() ? field->As<QString>() : QString();
}

}  // namespace

TenjinAnalyticsController::TenjinAnalyticsController(QString sdkKey) : sdkKey_(std::move(sdkKey)) {
    Connect();
    // The signal comes for both directions; only the end of a pause reconnects.
    connect(&App(), &Application::PauseChanged, this, [this](bool paused) {
        if (!paused) Connect();
    });
}

void TenjinAnalyticsController::SendEvent(const QString& name, const QString& value) {
    if (Service()) service_->SendEvent(name, value);
}

void TenjinAnalyticsController::OnProcessPurchase(const services::Product& product) {
    const auto payload = TextField(product.Receipt, "Payload");
    if (!payload) return;
    // Counted before the inner JSON is read: a receipt whose Payload is the text "x" raises the
    // count, but is not reported because "x" is not an object.
    PrefsManager::SetInt(kPaidCountKey, SaturatingAdd(PrefsManager::GetInt(kPaidCountKey), 1));

    const auto receipt = TextField(*payload, "json");
    if (!receipt) return;
    CompletedAndroidPurchase({.ProductId = product.Id,
                              .CurrencyCode = product.IsoCurrencyCode,
                              .Quantity = 1,
                              .UnitPrice = product.LocalizedPrice,
                              .Receipt = *receipt,
                              .Signature = TextField(*payload, "signature").value_or("")});
}

void TenjinAnalyticsController::CompletedAndroidPurchase(const services::Transaction& transaction) {
    // Uses the pointer already found and does not search again, unlike SendEvent; without a
    // service the transaction is dropped.
    if (service_) service_->ReportTransaction(transaction);
}

// Configure runs once, when the service is first found, and so before any Connect or event. While
// there is none, the pointer stays null and each call searches again.
services::Attribution* TenjinAnalyticsController::Service() {
    if (service_) return service_;
    service_ = App().Find<services::Attribution>();
    if (service_) {
        service_->Configure(sdkKey_,
                            {"platform", "os_version", "locale", "device_model", "build_id", "advertising_id"});
    }
    return service_;
}

void TenjinAnalyticsController::Connect() {
    if (!Service()) return;
    service_->Connect();
    // The task is not awaited, so the subscription below does not wait for the attribution data.
    ForwardAttributionData();
    service_->SubscribeToAdRevenue();
    // Never goes back to false, so it tells that Connect has got through once, not that a
    // connection exists now.
    initialized_ = true;
}

Task<> TenjinAnalyticsController::ForwardAttributionData() {
    const auto data = co_await service_->RequestAttributionData();
    // Looked up after the wait, so that no pointer to the analytics is held across the suspension.
    if (auto* analytics = App().Find<services::Analytics>()) analytics->ReportExternalAttribution(data);
}

}  // namespace zovu::client
