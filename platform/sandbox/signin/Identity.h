#pragma once

#include "platform/sandbox/Clock.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/signin/IdTokens.h"
#include "platform/sandbox/signin/SignInRules.h"

namespace httplib {
class Server;
}

namespace zovu::sandbox {

/// The sandbox as the identity provider of the device's sign-in. A device trades an account's password once for a
/// credential that it keeps, as a phone keeps its accounts, and then trades the credential for ID tokens:
///
///     POST /signin/password {"account", "password"}             -> {"credential"}
///     POST /signin/token    {"account", "credential", "audience"} -> {"idToken", "expiresAt", "expiresIn"}
///
/// Credentials are stored hashed. Services take a token only for their own audience, until it expires.
class Identity {
public:
    Identity(SignInRules rules, const std::string& keyPath, Database& database, Clock clock);

    void AddRoutes(httplib::Server& server);

    std::optional<IdClaims> Verify(std::string_view token, std::string_view audience) const;
    const SignInRules& Rules() const { return rules_; }

private:
    SignInRules rules_;
    IdTokens tokens_;
    Database& database_;
    Clock clock_;
};

}  // namespace zovu::sandbox
