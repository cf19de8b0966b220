#pragma once

#include <QTemporaryDir>
#include <optional>

#include "platform/sandbox/Sandbox.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// A real sandbox on a free port, with data of its own.
class TestSandbox {
public:
    TestSandbox() { Start(); }
    /// A sandbox whose rules see the time of `clock`.
    explicit TestSandbox(sandbox::Clock clock) : clock_(std::move(clock)) { Start(); }

    /// Gives the application the local services, and sends here what the content addresses to the sandbox.
    void ProvideServices() const;
    void ProvideServices(const LocalSettings& settings) const;

    /// The data outlasts a stop.
    void Start();
    void Stop() { server_.reset(); }

    QString Url() const { return url_; }

    /// The password of one of the accounts that the shipped sign-in rules list.
    static QString PasswordOf(const QString& account);
    /// A new credential of the account from the sandbox at `url`, for its password. Throws if the sandbox refuses.
    static QString CredentialOf(const QString& url, const QString& certificatePath, const QString& account);
    /// Lets this device sign in to `account` without a password, as if it had been typed here once, and chooses the
    /// account under `memoryKey` of the device's memory.
    void RememberAccount(const QString& account, const QString& memoryKey = "Account") const;
    QString DataFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    sandbox::Clock clock_;
    std::optional<sandbox::Sandbox> server_;
    QString url_;
};

}  // namespace zovu::services
