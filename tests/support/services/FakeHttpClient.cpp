#include "tests/support/services/FakeHttpClient.h"

#include <QUrl>

#include "platform/engine/storage/Ticks.h"

namespace zovu::services {

using namespace engine;

void FakeHttpClient::Route(QString urlPart, int status, QByteArray body) {
    Route(std::move(urlPart), [=](const HttpRequest&) { return HttpResponse{.Status = status, .Body = body}; });
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request) {
    Requests.push_back(request);
    if (held_ && request.Url.contains(*held_)) return AnswerOnRelease(std::move(request));
    return Reply(request);
}

Task<HttpResponse> FakeHttpClient::Reply(const HttpRequest& request) {
    HttpResponse response = Respond(request);
    if (!response.Succeeded() && response.Error.isEmpty()) {
        response.Error = response.Status == 0 ? "Connection refused" : QString("HTTP %1").arg(response.Status);
    }
    return Answer(std::move(response));
}

Task<HttpResponse> FakeHttpClient::AnswerOnRelease(HttpRequest request) {
    const QString part = *held_;
    co_await Wait::Until([this, part] { return !held_ || *held_ != part; });
    co_return co_await Reply(request);
}

HttpResponse FakeHttpClient::Respond(const HttpRequest& request) const {
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        if (request.Url.contains(route->first)) return route->second(request);
    }
    if (QUrl(request.Url).path() != "/") return {};
    return {.Status = 200, .Headers = {{{"Date", FormatTicks(DeviceUtcTicks(), kHttpDateFormat).toLatin1()}}}};
}

}  // namespace zovu::services
