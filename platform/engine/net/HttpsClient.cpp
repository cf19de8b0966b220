#include "platform/engine/net/HttpsClient.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

#include "platform/engine/async/Wait.h"

namespace zovu::engine {

namespace {

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) response.Headers.Add(name, value);
    if (reply.isOpen()) response.Body = reply.readAll();

    // A connection that broke after a good status line must not pass for a short body.
    if (response.Succeeded() && reply.error() != QNetworkReply::NoError) response.Status = 0;
    if (response.Status == 0) {
        response.Error = reply.errorString();
    } else if (!response.Succeeded()) {
        response.Error = QString("HTTP %1").arg(response.Status);
    }
    return response;
}

}  // namespace

HttpsClient::HttpsClient() : network_(new QNetworkAccessManager(this)) {}

void HttpsClient::Pin(const QString& url, QString certificatePath) {
    pinnedServer_ = url;
    pinnedCertificatePath_ = std::move(certificatePath);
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

    if (url.host() == pinnedServer_.host() && url.port() == pinnedServer_.port()) {
        QFile file(pinnedCertificatePath_);
        QSslConfiguration tls = prepared.sslConfiguration();
        tls.setCaCertificates(
            QSslCertificate::fromData(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
        prepared.setSslConfiguration(tls);
    }
    return prepared;
}

}  // namespace zovu::engine
