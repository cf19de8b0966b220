#include "platform/services/local/LocalSavedGames.h"

#include "platform/engine/storage/Ticks.h"

namespace zovu::services {

using namespace engine;

namespace {

// The loading screen waits for the first read.
constexpr std::chrono::seconds kTimeout{5};

}  // namespace

Task<SavedGame> LocalSavedGames::Read(QString name) {
    const HttpResponse response = co_await Send("GET", name, {});
    if (!response.Succeeded()) co_return SavedGame{.Error = response.Error};
    co_return SavedGame{.Bytes = response.Body, .ServerTicks = ParseHttpDate(response.Headers.Get("Date")).value_or(0)};
}

Task<QString> LocalSavedGames::Commit(QString name, QByteArray bytes) {
    const HttpResponse response = co_await Send("PUT", name, bytes);
    // The sandbox's answer when the account's quota has no room for the bytes.
    if (response.Status == 507) co_return kFull;
    co_return response.Error;
}

Task<HttpResponse> LocalSavedGames::Send(QByteArray method, QString name, QByteArray body) {
    const QString token = co_await session_.IdToken();
    HttpRequest request{.Method = method, .Url = url_ + "/saved-games/" + name, .Body = body, .Timeout = kTimeout};
    request.Headers.Add("Content-Type", "application/octet-stream");
    if (!token.isEmpty()) request.Headers.Add("Authorization", "Bearer " + token.toUtf8());
    co_return co_await HttpClient::Instance().Send(std::move(request));
}

}  // namespace zovu::services
