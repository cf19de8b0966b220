#pragma once

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zovu::client {

/// The real `zovu-sandbox` on a free loopback port, with data of its own that outlasts a stop. Killed at the latest
/// when this goes.
class SandboxProcess {
public:
    /// Throws if the sandbox does not come up.
    SandboxProcess() { Start(); }
    /// With the test control open: a clock that `MoveClock` moves on, and players that `AddPlayer` adds.
    struct WithTestControl {};
    explicit SandboxProcess(WithTestControl) : testControl_(true) { Start(); }
    ~SandboxProcess() { Stop(); }

    /// On another free port each time.
    void Start();
    void Stop();

    /// A new credential of the account, as a device gets for its password.
    QString CredentialOf(const QString& account) const;

    /// What the database holds of every payment, oldest first: "<id> <status>".
    std::vector<std::string> Payments() const;
    /// The path of the payment's confirmation page, with the secret that its address carries, as the buyer opens it.
    QString PaymentPage(const QString& id) const;

    /// Sets a registered player's crystals in the database, as a long history of ads would.
    void SetCrystals(const QString& account, double crystals) const;

    /// Blocks an account or a device id ("account" or "device") as support would, while the sandbox runs.
    void Block(const QString& kind, const QString& id) const;
    /// Adds today's ad reports that earned nothing, as a day of watching would, up to a day's limit.
    void AddAdsToday(const QString& account, int count) const;
    /// For each ad report of the account, oldest first, whether it came from the hidden ad-watching window.
    std::vector<bool> MacrosFlags(const QString& account) const;
    /// Moves the sandbox's clock on; gives the new time. Only with the test control.
    QDateTime MoveClock(qint64 seconds) const;
    QDateTime Now() const;
    /// A player of the rankings who earned that much now, invited by the owner of `referral` if given; gives its
    /// referral code.
    QString AddPlayer(const QString& nickname, double crystals, const QString& referral = {}) const;
    /// What a registered player earned now, as from one ad.
    void AddEarnings(const QString& account, double crystals) const;

    /// A call of the reward backend as another program makes it, with a session if given; gives the answer's JSON
    /// (null for none) and its status.
    nlohmann::json CallBackend(const std::string& method, const std::string& path, const nlohmann::json& body = {},
                               const std::string& session = {}, int* status = nullptr) const;
    /// Moves every withdrawal that much into the past, as if the payout service had had the time.
    void AgeWithdrawals(int seconds) const;

    /// Sends what a browser sends, trusting only this sandbox's certificate; gives the HTTP status.
    int Post(const QString& path, const QByteArray& body) const;

    /// Where it listens, or listened before a stop.
    QString Url() const { return url_; }
    QString CertificatePath() const { return folder_.filePath("certificate.pem"); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
    bool testControl_ = false;
};

}  // namespace zovu::client
