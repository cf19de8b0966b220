#pragma once

#include "platform/services/SignIn.h"

namespace zovu::client {

/// Who is signed in to the game services. Every attempt ends in exactly one OnAuthenticationComplete.
class GooglePlayAuthManager : public QObject {
    Q_OBJECT

public:
    /// Starts a silent sign-in.
    void Initialize();

    /// Starts an interactive sign-in; before Initialize, the silent one.
    void Authenticate();
    void SignOut();

    bool IsAuthenticated() const { return !accountId_.isEmpty(); }
    const QString& AccountId() const { return accountId_; }

signals:
    void OnAuthenticationComplete(bool signedIn);

private:
    engine::Task<> Report(engine::Task<services::SignInResult> attempt);

    QString accountId_;
    bool initialized_ = false;
};

}  // namespace zovu::client
