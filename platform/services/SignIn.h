#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

struct Account {
    QString Id;
    QString Name;
    QString Email;
    /// A credential: never log it.
    QString IdToken;
};

struct SignInResult {
    std::optional<Account> User;
    /// Why there is no user.
    QString Error;
};

/// Signing in with one of the device's accounts. No attempt ends within its call.
class SignIn : public QObject, public engine::Singleton<SignIn> {
public:
    /// The service that the ID tokens are for; without one an account signs in with no token.
    virtual void SetAudience(QString audience) = 0;

    /// Succeeds only when an account was chosen earlier and has not been signed out since.
    virtual engine::Task<SignInResult> SignInSilently() = 0;
    virtual engine::Task<SignInResult> SignInInteractively() = 0;
    virtual void SignOut() = 0;
};

}  // namespace zovu::services
