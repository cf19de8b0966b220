#pragma once

#include <QUrl>

#include "platform/engine/net/HttpClient.h"

class QNetworkAccessManager;
class QNetworkRequest;

namespace zovu::engine {

/// Speaks HTTPS only, and always checks the server's certificate.
class HttpsClient final : public HttpClient {
public:
    HttpsClient();

    /// For the host and port of `url`, trusts the certificate in this file in place of the system's authorities.
    /// The file is read at each request, because the server may make it only later. Several servers can be pinned;
    /// pinning one again replaces its file.
    void Pin(const QString& url, QString certificatePath);

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    QNetworkRequest Prepare(const HttpRequest& request) const;

    QNetworkAccessManager* network_;
    struct PinnedServer {
        QString Host;
        int Port;
        QString CertificatePath;
    };
    std::vector<PinnedServer> pinned_;
};

}  // namespace zovu::engine
