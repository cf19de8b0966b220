#pragma once

#include <string>
#include <vector>

#include "platform/engine/storage/Record.h"
#include "platform/sandbox/signin/SignInThrottle.h"

namespace zovu::sandbox {

/// The sandbox's sign-in: who may sign in, and for which services. Read from content/sandbox/SignIn.json.
struct SignInRules {
    struct AccountRule {
        std::string Id;
        std::string Name;
        std::string Email;
        /// Any text; the password's hash is PasswordHash(password, Salt, HashIterations).
        std::string Salt;
        std::string PasswordHash;
        ZOVU_RECORD(AccountRule, Id, Name, Email, Salt, PasswordHash)
    };

    /// How long an ID token is good for, in seconds.
    std::int64_t TokenLifetimeSeconds = 3600;
    /// A device's credential that buys no token for this long is gone, in seconds.
    std::int64_t CredentialIdleSeconds = 90LL * 24 * 3600;
    /// Credentials of one account at once; a new one past it ends the one that was used least recently.
    int MaxCredentials = 50;
    int HashIterations = 100000;
    ThrottleRules Throttle;
    /// The audience of the saved games' tokens.
    std::string SavedGamesAudience;
    /// Every audience that may ask for tokens, the saved games' among them.
    std::vector<std::string> Audiences;
    std::vector<AccountRule> Accounts;
    ZOVU_RECORD(SignInRules, TokenLifetimeSeconds, CredentialIdleSeconds, MaxCredentials, HashIterations, Throttle,
                SavedGamesAudience, Audiences, Accounts)

    /// The rules of the content, checked; throws std::runtime_error that names the file and the field.
    static SignInRules Load();

    const AccountRule* Find(std::string_view id) const;
};

}  // namespace zovu::sandbox
