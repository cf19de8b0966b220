/*
 * Answers HTTP requests from routes without a network. `Send` records the request and runs its
 * route at once; then the response either comes in a later frame or, if the URL matches a held
 * text, waits on a gate until `Release`.
 */
#include "tests/support/services/FakeHttpClient.h"

#include <QUrl>

#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Ticks.h"

namespace zovu::services {

using namespace engine;

void FakeHttpClient::Route(QString urlPart, int status, QByteArray body) {
    Route(std::move(urlPart), [=](const HttpRequest&) { return HttpResponse{.Status = status, .Body = body}; });
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request) {
    Requests.push_back(request);
    HttpResponse response = Respond(request);
    // A 404 without an error text gets "HTTP 404"; an error set by the route is kept.
    if (!response.Succeeded() && response.Error.isEmpty()) {
        response.Error = response.Status == 0 ? "Connection refused" : QString("HTTP %1").arg(response.Status);
    }
    if (std::ranges::any_of(held_, [&](const QString& part) { return request.Url.contains(part); }))
        return AnswerOnRelease(std::move(response));
    return Answer(std::move(response));
}

Task<HttpResponse> FakeHttpClient::AnswerOnRelease(HttpResponse response) {
    const Completion<> gate;
    gates_.push_back(gate);
    co_await gate;
    co_return response;
}

void FakeHttpClient::Release() {
    held_.clear();
    // Taken out first, so that a request held while the gates open waits for the next `Release`.
    const std::vector<Completion<>> gates = std::move(gates_);
    gates_.clear();
    for (const Completion<>& gate : gates) gate.Set();
}

HttpResponse FakeHttpClient::Respond(const HttpRequest& request) const {
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        if (request.Url.contains(route->first)) return route->second(request);
    }
    // A URL that ends at the host without a slash has an empty path, and so gets no Date.
    if (QUrl(request.Url).path() != "/") return {};
    return {.Status = 200, .Headers = {{{"Date", FormatTicks(DeviceUtcTicks(), kHttpDateFormat).toLatin1()}}}};
}

}  // namespace zovu::services
