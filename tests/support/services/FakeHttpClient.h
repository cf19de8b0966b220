#pragma once

#include "platform/engine/net/HttpClient.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

class FakeHttpClient : public Fake<engine::HttpClient, FakeHttpClient> {
public:
    using Handler = std::function<engine::HttpResponse(const engine::HttpRequest&)>;

    /// Answers the requests whose URL contains the text; a later route goes before an earlier one. Without a route,
    /// a request for a server's root gets its Date, and any other finds no connection.
    void Route(QString urlPart, Handler handler) { routes_.emplace_back(std::move(urlPart), std::move(handler)); }
    void Route(QString urlPart, int status, QByteArray body = {});

    /// Requests whose URL contains the text get no answer until `Release`, which answers them by the routes of then.
    void Hold(QString urlPart) { held_ = std::move(urlPart); }
    void Release() { held_.reset(); }

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;

    std::vector<engine::HttpRequest> Requests;

private:
    engine::HttpResponse Respond(const engine::HttpRequest& request) const;
    engine::Task<engine::HttpResponse> Reply(const engine::HttpRequest& request);
    engine::Task<engine::HttpResponse> AnswerOnRelease(engine::HttpRequest request);

    std::optional<QString> held_;

    std::vector<std::pair<QString, Handler>> routes_;
};

}  // namespace zovu::services
