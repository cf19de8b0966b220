#pragma once

#include <QDateTime>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zovu::sandbox {

using Json = nlohmann::ordered_json;

/// An answer other than success, thrown from anywhere inside a handler that `Guarded` wraps.
struct Refusal {
    int Status;
    Json Body;
};

/// 400 with {"error": code} and, when given, a message for whoever reads the raw answer.
[[noreturn]] void RefuseInput(const std::string& code, const std::string& message = {});

/// The body as a JSON object; anything else is refused as input.
Json ParseObject(const httplib::Request& request);
/// The body as a JSON array.
Json ParseArray(const httplib::Request& request);

/// A string field of a request: absent or null reads as empty, any other type is refused.
std::string StringField(const Json& body, const char* key);
/// A number field: absent, null or not a number is refused with `code`.
double NumberField(const Json& body, const char* key, const std::string& code);

void Reply(httplib::Response& response, const Json& body, int status = 200);

/// A 500 that says nothing of its cause to the caller: the cause goes to the log (never a body: they carry tokens and
/// personal data).
void ReplyFailure(const httplib::Request& request, httplib::Response& response, std::string_view cause);

/// Turns a thrown `Refusal` into its answer and any other exception into a 500 that says nothing of its cause to
/// the caller (`ReplyFailure`).
httplib::Server::Handler Guarded(std::function<void(const httplib::Request&, httplib::Response&)> handler);

/// ISO 8601 in UTC with milliseconds and a Z: "2030-01-02T03:04:05.000Z".
std::string IsoTime(const QDateTime& time);
/// The UTC calendar date: "2030-01-02".
std::string UtcDay(const QDateTime& time);

}  // namespace zovu::sandbox
