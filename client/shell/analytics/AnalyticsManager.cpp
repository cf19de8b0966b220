/*
 * Fans an event out to the analytics service, the debug log and the attribution controller, in
 * that order. The overload with a parameter list builds a JSON object and hands it to the text
 * overload, so both kinds of call take the same path.
 */
#include "client/shell/analytics/AnalyticsManager.h"

#include "client/shell/analytics/TenjinAnalyticsController.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/Analytics.h"

namespace zovu::client {

using namespace engine;

void AnalyticsManager::ReportEvent(const QString& name, const QString& json) {
    if (auto* analytics = App().Find<services::Analytics>()) analytics->ReportEvent(name, json);
    Log::Debug("AnalyticsManager.ReportEvent : {}{}{}", name, json.isEmpty() ? "" : ", json: ", json);
    // The failure is logged and then passed on to the caller; by then the analytics service, if
    // there is one, already has the event.
    try {
        TenjinAnalyticsController::Instance().SendEvent(name, json);
    } catch (...) {
        Log::Error("Error Tenjin Analytics");
        throw;
    }
}

void AnalyticsManager::ReportEvent(const QString& name, std::initializer_list<Parameter> parameters) {
    JsonWriter json;
    json.BeginObject();
    for (const Parameter& parameter : parameters) {
        json.Key(parameter.Name);
        // The visitor writes the value by its held type, so a string "Menu" under "scene" and an
        // integer 2 under "index" give {"scene":"Menu","index":2}.
        std::visit([&](const auto& value) { WriteJson(json, value); }, parameter.Value);
    }
    json.EndObject();
    ReportEvent(name, QString::fromStdString(json.Text()));
}

// Logs nothing itself: CustomCallbacks sends logged errors through this method, so an error logged
// here would come back as another report.
void AnalyticsManager::ReportError(const QString& identifier, const QString& message, const std::exception* cause) {
    if (auto* analytics = App().Find<services::Analytics>()) {
        analytics->ReportError(identifier, message, cause ? cause->what() : "");
    }
}

}  // namespace zovu::client
