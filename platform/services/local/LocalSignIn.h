#pragma once

#include <QDateTime>

#include "platform/services/SignIn.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// Lets the player pick one of the device's accounts, whose ID tokens the sandbox signs. The first sign-in of an
/// account on a device asks for its password, which the sandbox trades for a credential that the device keeps, as a
/// phone keeps its accounts; later sign-ins, silent ones too, need only that credential.
class LocalSignIn final : public SignIn {
public:
    /// The device remembers the chosen account under `memoryKey`.
    LocalSignIn(const LocalSettings& settings, QString memoryKey, QString audience = {})
        : accounts_(settings.Accounts),
          memoryKey_(std::move(memoryKey)),
          url_(settings.SandboxUrl),
          audience_(std::move(audience)) {}

    void SetAudience(QString audience) override;
    engine::Task<SignInResult> SignInSilently() override;
    engine::Task<SignInResult> SignInInteractively() override;
    /// Forgets which account was chosen, but not its credential.
    void SignOut() override;

    /// The chosen account's ID token, renewed first when less than ten minutes of it are left; empty when the
    /// device has no account chosen or the sandbox cannot be reached.
    engine::Task<QString> IdToken();

    /// Where the device keeps its chosen account: one for the sign-in and the saved games, as a phone has.
    static constexpr const char* kChosenAccountKey = "Account";

    /// Where the device keeps the credential of an account.
    static QString CredentialKey(const QString& account) { return "SignInCredential." + account; }

private:
    struct Token {
        QString Account;
        QString Value;
        QString Email;
        QDateTime ExpiresAt;
    };

    const LocalSettings::DeviceAccount* Chosen() const;
    /// Trades the account's credential for a token; a credential that the sandbox refuses is forgotten. While the
    /// sandbox cannot be reached the account signs in without a token.
    engine::Task<SignInResult> SignInWithCredential(LocalSettings::DeviceAccount account);
    /// Asks for the password until the sandbox takes it; false when the player gives up or it cannot be reached.
    engine::Task<QString> AskForCredential(LocalSettings::DeviceAccount account);

    std::vector<LocalSettings::DeviceAccount> accounts_;
    QString memoryKey_;
    QString url_;
    QString audience_;
    std::optional<Token> token_;
};

}  // namespace zovu::services
