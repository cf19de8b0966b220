#pragma once

#include <QObject>

#include "platform/engine/async/Task.h"
#include "platform/services/SignIn.h"

namespace zovu::client::reward {

/// The player's account and its ID token for the reward backend, over the device's sign-in. The interactive sign-in
/// is the device's account picker. Token and e-mail live in memory only and are never logged.
class GoogleTokenManager : public QObject {
    Q_OBJECT

public:
    /// Sets the sign-in's audience to `webClientId`.
    explicit GoogleTokenManager(const QString& webClientId);
    ~GoogleTokenManager() override;

    /// The first live manager, which the running game's reward services hold; null while the feature is off.
    static GoogleTokenManager* Instance();

    /// Silent sign-in only; empty when it fails.
    engine::Task<QString> GetIdTokenSilentlyAsync(bool forceRefresh);
    /// Signs out, then in: silently, or interactively after a silent failure.
    engine::Task<QString> GetIdTokenAsync(bool forceRefresh);
    /// Signs out, then in interactively.
    engine::Task<> AuthAsync();
    void ClearCredentials();

    const QString& Email() const { return email_; }
    bool IsTokenEmpty() const { return token_.isEmpty(); }

private:
    /// The user of a sign-in: silent first, and interactive after a silent failure, or interactive alone.
    engine::Task<std::optional<services::Account>> GetGoogleSignInUser(bool isSilent);
    bool Keep(const std::optional<services::Account>& user);

    QString token_;
    QString email_;
};

}  // namespace zovu::client::reward
