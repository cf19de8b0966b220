#pragma once

#include "platform/sandbox/Clock.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/signin/IdTokens.h"
#include "platform/sandbox/signin/SignInRules.h"
#include "platform/sandbox/signin/SignInThrottle.h"

namespace httplib {
class Server;
}

namespace zovu::sandbox {

/// The sandbox as the identity provider of the device's sign-in. A device trades an account's password once for a
/// credential that it keeps, as a phone keeps its accounts, and then trades the credential for ID tokens:
///
///     POST /signin/password          {"account", "password"}               -> {"credential"}
///     POST /signin/token             {"account", "credential", "audience"} -> {"idToken", "expiresAt", "expiresIn"}
///     POST /signin/signout           {"account", "credential"}             -> {}, and the credential is gone
///     POST /signin/credentials       {"account", "credential"}             -> {"credentials": [{"id", "createdAt",
///                                                                              "lastUsedAt", "current"}]}
///     POST /signin/credentials/end   {"account", "credential", "id"}       -> {}, and that one is gone
///
/// Credentials are stored hashed, and one that buys no token for `SignInRules::CredentialIdleSeconds` is gone. Wrong
/// passwords are slowed (`SignInThrottle`): a locked attempt answers 429 {"error": "too_many_attempts",
/// "retryAfter": seconds} before any password is weighed, and an unknown account costs the same work as a known one.
/// Services take a token only for their own audience, until it expires.
class Identity {
public:
    Identity(SignInRules rules, const std::string& keyPath, Database& database, Clock clock);

    void AddRoutes(httplib::Server& server);

    std::optional<IdClaims> Verify(std::string_view token, std::string_view audience) const;
    const SignInRules& Rules() const { return rules_; }

private:
    /// The id of the account's credential, checked and not expired; throws 401 otherwise.
    std::string CheckCredential(const std::string& account, const std::string& credential);
    /// Checks the password, or does the same work for an account that does not exist.
    bool IsPassword(const SignInRules::AccountRule* account, const std::string& accountId,
                    const std::string& password) const;
    std::string NewCredential(const std::string& account);

    qint64 Now() const { return clock_().toSecsSinceEpoch(); }

    SignInRules rules_;
    IdTokens tokens_;
    Database& database_;
    Clock clock_;
    SignInThrottle throttle_;
};

}  // namespace zovu::sandbox
