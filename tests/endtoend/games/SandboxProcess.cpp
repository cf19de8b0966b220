#include "tests/endtoend/games/SandboxProcess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "platform/sandbox/Database.h"
#include "tests/online/RelayProcess.h"

namespace zovu::client {

SandboxProcess::SandboxProcess() {
    Process.setReadChannel(QProcess::StandardError);
    Process.start(QCoreApplication::applicationDirPath() + "/zovu-sandbox", {"--port", "0", "--data", folder_.path()});
    static const QRegularExpression kListening(R"(Listening on (https://127\.0\.0\.1:\d+))");
    QByteArray said;
    relay::Await([&] {
        said += Process.readAllStandardError();
        return kListening.match(QString::fromUtf8(said)).hasMatch() || Process.state() == QProcess::NotRunning;
    });
    url_ = kListening.match(QString::fromUtf8(said)).captured(1);
    if (url_.isEmpty()) throw std::runtime_error("The sandbox did not start: " + said.toStdString());
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SandboxProcess::~SandboxProcess() {
    Process.kill();
    Process.waitForFinished();
}

std::vector<std::string> SandboxProcess::Payments() const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    std::vector<std::string> payments;
    for (const auto& row : database.Run("SELECT id, status FROM payments ORDER BY rowid"))
        payments.push_back(row[0] + ' ' + row[1]);
    return payments;
}

int SandboxProcess::Post(const QString& path, const QByteArray& body) {
    QNetworkAccessManager network;
    QNetworkRequest request(url_ + path);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(QSslCertificate::fromPath(CertificatePath()));
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    QNetworkReply* reply = network.post(request, body);
    relay::Await([reply] { return reply->isFinished(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

}  // namespace zovu::client
