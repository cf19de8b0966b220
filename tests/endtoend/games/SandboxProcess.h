#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace zovu::client {

/// The real `zovu-sandbox` on a free loopback port, with a data folder of its own, killed at the latest when this
/// goes. Needs a `QCoreApplication`.
class SandboxProcess {
public:
    /// Throws if the sandbox does not come up.
    SandboxProcess();
    ~SandboxProcess();

    QString Url() const { return url_; }
    QString CertificatePath() const { return folder_.filePath("certificate.pem"); }

    /// What the database holds of every payment, oldest first: "<id> <status>".
    std::vector<std::string> Payments() const;

    /// Sends what a browser sends, trusting only this sandbox's certificate; gives the HTTP status.
    int Post(const QString& path, const QByteArray& body);

    QProcess Process;

private:
    QTemporaryDir folder_;
    QString url_;
};

}  // namespace zovu::client
