#pragma once

#include <QDateTime>
#include <optional>
#include <string>

namespace zovu::sandbox {

/// Who an ID token says its bearer is.
struct IdClaims {
    std::string Account;
    std::string Email;
    std::string Audience;
    qint64 ExpiresAt = 0;  // seconds since the epoch
};

/// ID tokens of the sandbox's sign-in: the claims as base64url JSON, a dot, and their HMAC-SHA256 under a key that
/// only the sandbox holds. A token is good for one audience until it expires.
class IdTokens {
public:
    explicit IdTokens(std::string key) : key_(std::move(key)) {}

    std::string Issue(const IdClaims& claims) const;

    /// The claims of a token that this sandbox signed for `audience` and that has not expired at `now`; none for
    /// anything else, a damaged or altered token included.
    std::optional<IdClaims> Verify(std::string_view token, std::string_view audience, const QDateTime& now) const;

private:
    std::string key_;
};

}  // namespace zovu::sandbox
