#include "tests/endtoend/games/SandboxProcess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "platform/sandbox/Database.h"
#include "tests/online/RelayProcess.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client {

void SandboxProcess::Start() {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QCoreApplication::applicationDirPath() + "/zovu-sandbox", {"--port", "0", "--data", folder_.path()});
    // It says where it listens in the log, after the certificate and the database are ready.
    const QRegularExpression listening(R"(Listening on (https://127\.0\.0\.1:\d+))");
    QByteArray log;
    relay::Await([&] {
        log += process_.readAllStandardError();
        return listening.match(QString::fromUtf8(log)).hasMatch() || process_.state() == QProcess::NotRunning;
    });
    const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log));
    if (!match.hasMatch()) throw std::runtime_error("The sandbox did not start: " + log.toStdString());
    url_ = match.captured(1);
}

QString SandboxProcess::CredentialOf(const QString& account) const {
    return services::TestSandbox::CredentialOf(url_, CertificatePath(), account);
}

std::vector<std::string> SandboxProcess::Payments() const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    std::vector<std::string> payments;
    for (const auto& row : database.Run("SELECT id, status FROM payments ORDER BY rowid"))
        payments.push_back(row[0] + ' ' + row[1]);
    return payments;
}

void SandboxProcess::SetCrystals(const QString& account, double crystals) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    database.Run("UPDATE reward_users SET crystals = ? WHERE account = ?",
                 {static_cast<std::int64_t>(crystals * 1'000'000), account.toStdString()});
}

void SandboxProcess::Block(const QString& kind, const QString& id) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    database.Run("INSERT OR IGNORE INTO reward_blocks VALUES (?, ?)", {kind.toStdString(), id.toStdString()});
}

int SandboxProcess::Post(const QString& path, const QByteArray& body) const {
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

void SandboxProcess::Stop() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace zovu::client
