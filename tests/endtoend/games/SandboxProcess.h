#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace zovu::client {

/// The real `zovu-sandbox` on a free loopback port, with data of its own that outlasts a stop. Killed at the latest
/// when this goes.
class SandboxProcess {
public:
    /// Throws if the sandbox does not come up.
    SandboxProcess() { Start(); }
    ~SandboxProcess() { Stop(); }

    /// On another free port each time.
    void Start();
    void Stop();

    /// A new credential of the account, as a device gets for its password.
    QString CredentialOf(const QString& account) const;

    /// What the database holds of every payment, oldest first: "<id> <status>".
    std::vector<std::string> Payments() const;

    /// Sets a registered player's crystals in the database, as a long history of ads would.
    void SetCrystals(const QString& account, double crystals) const;

    /// Blocks an account or a device id ("account" or "device") as support would, while the sandbox runs.
    void Block(const QString& kind, const QString& id) const;

    /// Sends what a browser sends, trusting only this sandbox's certificate; gives the HTTP status.
    int Post(const QString& path, const QByteArray& body) const;

    /// Where it listens, or listened before a stop.
    QString Url() const { return url_; }
    QString CertificatePath() const { return folder_.filePath("certificate.pem"); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
};

}  // namespace zovu::client
