#include "platform/engine/net/HttpsClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include "platform/engine/async/Wait.h"

namespace zovu::engine {

namespace {

/// Whether the request stopped before any server could have read it. A time-out or a connection that broke later is
/// not such a failure: the server may have acted on the request.
bool NeverReachedAServer(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::NetworkSessionFailedError: return true;
        default: return false;
    }
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.Headers.Add(name, value);
    if (reply.isOpen()) response.Body = reply.readAll();

    // A connection that broke after a good status line must not pass for a short body.
    if (response.Succeeded() && reply.error() != QNetworkReply::NoError) response.Status = 0;
    if (response.Status == 0) {
        response.Error = reply.errorString();
        response.NeverSent = NeverReachedAServer(reply.error());
    } else if (!response.Succeeded()) {
        response.Error = QString("HTTP %1").arg(response.Status);
    }
    return response;
}

}  // namespace

HttpsClient::HttpsClient() : network_(new QNetworkAccessManager(this)) {}

void HttpsClient::Pin(const QString& url, QString certificatePath) {
    const QUrl server(url);
    std::erase_if(pinned_,
                  [&](const PinnedServer& pin) { return pin.Host == server.host() && pin.Port == server.port(); });
    pinned_.push_back({server.host(), server.port(), std::move(certificatePath)});
}

Task<HttpResponse> HttpsClient::Send(HttpRequest request) {
    if (QUrl(request.Url).scheme() != "https") {
        co_await Wait::NextFrame();
        co_return HttpResponse{.Error = "Not an HTTPS address"};
    }
    const std::unique_ptr<QNetworkReply> reply(
        request.Method == "HEAD" ? network_->head(Prepare(request))
                                 : network_->sendCustomRequest(Prepare(request), request.Method, request.Body));
    // Polling resumes the caller within a frame, and outside the reply's own signals.
    co_await Wait::NextFrame();
    co_await Wait::Until([&] { return reply->isFinished(); });
    co_return ResponseOf(*reply);
}

QNetworkRequest HttpsClient::Prepare(const HttpRequest& request) const {
    const QUrl url(request.Url);
    QNetworkRequest prepared(url);
    for (const auto& [name, value] : request.Headers.Lines) prepared.setRawHeader(name, value);
    prepared.setTransferTimeout(static_cast<int>(request.Timeout.count()));

    // A redirect would carry the credentials to whoever it names.
    if (prepared.hasRawHeader("Authorization")) {
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }

    const auto pin = std::ranges::find_if(
        pinned_, [&](const PinnedServer& server) { return server.Host == url.host() && server.Port == url.port(); });
    if (pin != pinned_.end()) {
        QFile file(pin->CertificatePath);
        QSslConfiguration tls = prepared.sslConfiguration();
        tls.setCaCertificates(
            QSslCertificate::fromData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
        prepared.setSslConfiguration(tls);
    }
    return prepared;
}

}  // namespace zovu::engine
