/*
 * Turns request bodies into checked JSON and handler outcomes into HTTP answers. The parsing and
 * field helpers throw `Refusal` on bad input, so a handler runs straight on without testing for
 * errors, and `Guarded` catches what it throws and writes the reply. The helpers that can refuse
 * therefore belong inside a guarded handler.
 */
#include "platform/sandbox/RouteSupport.h"

#include "platform/engine/core/Log.h"

namespace zovu::sandbox {

void RefuseInput(const std::string& code, const std::string& message) {
    Json body = {{"error", code}};
    if (!message.empty()) body["message"] = message;
    throw Refusal{400, std::move(body)};
}

namespace {

Json Parse(const httplib::Request& request) {
    // With exceptions off, malformed text gives a discarded value, which becomes a 400; a thrown
    // parse error would reach `Guarded` as a 500.
    auto body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) RefuseInput("invalid_request", "The body is not JSON");
    return body;
}

}  // namespace

Json ParseObject(const httplib::Request& request) {
    auto body = Parse(request);
    if (!body.is_object()) RefuseInput("invalid_request", "The body is not a JSON object");
    return body;
}

Json ParseArray(const httplib::Request& request) {
    auto body = Parse(request);
    if (!body.is_array()) RefuseInput("invalid_request", "The body is not a JSON array");
    return body;
}

std::string StringField(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || found->is_null()) return {};
    if (!found->is_string()) RefuseInput("invalid_request", std::string(key) + " is not a string");
    return found->get<std::string>();
}

double NumberField(const Json& body, const char* key, const std::string& code) {
    const auto found = body.find(key);
    // Integers and fractions both pass and arrive as double, so the caller checks range and
    // wholeness.
    if (found == body.end() || !found->is_number()) RefuseInput(code);
    return found->get<double>();
}

void Reply(httplib::Response& response, const Json& body, int status) {
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

void ReplyFailure(const httplib::Request& request, httplib::Response& response, std::string_view cause) {
    engine::Log::Error("[Sandbox] {} {} failed: {}", request.method, request.path, cause);
    // Drops headers the handler set before it failed, so none of them go out with the 500.
    response.headers.clear();
    Reply(response, {{"error", "internal_error"}}, 500);
}

httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // `Refusal` is not a std::exception, so it needs its own catch.
        try {
            handler(request, response);
        } catch (const Refusal& refusal) {
            // A null body means the status alone, as in `Refusal{401, nullptr}`.
            if (refusal.Body.is_null()) {
                response.status = refusal.Status;
            } else {
                Reply(response, refusal.Body, refusal.Status);
            }
        } catch (const std::exception& error) {
            ReplyFailure(request, response, error.what());
        }
    };
}

std::string IsoTime(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

std::string UtcDay(const QDateTime& time) {
    // Converts before taking the date: 01:30 on 2 January at +03:00 is still 1 January.
    return time.toUTC().date().toString(Qt::ISODate).toStdString();
}

}  // namespace zovu::sandbox
