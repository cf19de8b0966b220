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

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;

    /// Holds back the answers to requests whose URL contains the text, as a slow server would: the server has
    /// answered (the route ran), and the answer arrives at `Release`.
    void Hold(QString urlPart) { held_.push_back(std::move(urlPart)); }
    /// Lets every held answer arrive, in the order they were asked, and holds no more.
    void Release();
    int HeldCount() const { return static_cast<int>(gates_.size()); }

    std::vector<engine::HttpRequest> Requests;

private:
    engine::HttpResponse Respond(const engine::HttpRequest& request) const;
    engine::Task<engine::HttpResponse> AnswerOnRelease(engine::HttpResponse response);

    std::vector<QString> held_;
    std::vector<engine::Completion<>> gates_;

    std::vector<std::pair<QString, Handler>> routes_;
};

}  // namespace zovu::services
