#include "tests/endtoend/games/SandboxProcess.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

void SandboxProcess::Stop() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace zovu::client
