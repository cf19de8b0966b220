#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::engine {

struct HttpHeaders {
    std::vector<std::pair<QByteArray, QByteArray>> Lines;

    void Add(QByteArray name, QByteArray value) { Lines.emplace_back(std::move(name), std::move(value)); }

    /// The first value of that name, in any letter case; empty without one.
    QByteArray Get(const QByteArray& name) const;
};

struct HttpRequest {
    QByteArray Method = "GET";
    QString Url;
    HttpHeaders Headers;
    QByteArray Body;
    /// The exchange fails after this long without a byte.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int Status = 0;
    HttpHeaders Headers;
    QByteArray Body;
    /// Why it did not succeed.
    QString Error;
    /// With status 0: the request cannot have reached a server (refused, unknown host, TLS), so sending it again
    /// cannot count it twice. A time-out or a connection lost after sending leaves this false.
    bool NeverSent = false;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
};

/// The application's way to the web.
class HttpClient : public QObject, public Singleton<HttpClient> {
public:
    /// Always ends with a response, and never within the call.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace zovu::engine
