#include "platform/services/local/LocalSavedGames.h"

#include "platform/engine/storage/Ticks.h"

namespace zovu::services {

using namespace engine;

namespace {

// The loading screen waits for the first read.
constexpr std::chrono::seconds kTimeout{5};

}  // namespace

Task<SavedGame> LocalSavedGames::Read(QString name) {
    const HttpResponse response = co_await HttpClient::Instance().Send(Request("GET", name, {}));
    if (!response.Succeeded()) co_return SavedGame{.Error = response.Error};
    co_return SavedGame{.Bytes = response.Body, .ServerTicks = ParseHttpDate(response.Headers.Get("Date")).value_or(0)};
}

Task<QString> LocalSavedGames::Commit(QString name, QByteArray bytes) {
    co_return (co_await HttpClient::Instance().Send(Request("PUT", name, bytes))).Error;
}

HttpRequest LocalSavedGames::Request(const char* method, const QString& name, const QByteArray& body) const {
    HttpRequest request{.Method = method, .Url = url_ + "/saved-games/" + name, .Body = body, .Timeout = kTimeout};
    request.Headers.Add("Content-Type", "application/octet-stream");
    if (const auto user = session_.Current()) request.Headers.Add("Authorization", "Bearer " + user->IdToken.toUtf8());
    return request;
}

}  // namespace zovu::services
