/*
 * Trades a password for a long-lived device credential, and that credential for short-lived ID
 * tokens. The database keeps a row for each credential under its SHA-256, with the times of its
 * creation and last use. Token, listing and ending requests go through CheckCredential first,
 * which also drops a credential left idle too long. Times come from the injected clock, so expiry
 * and idleness follow one source.
 */
#include "platform/sandbox/signin/Identity.h"

#include <algorithm>

#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {

namespace {

// One answer for every cause, so a caller cannot tell an unknown credential from an idle one or
// from another account's.
[[noreturn]] void RefuseCredential() {
    throw Refusal{401, {{"error", "credential_invalid"}}};
}

}  // namespace

// `rules` is moved from, so the throttle reads `rules_`, which must therefore be declared before
// `throttle_`.
Identity::Identity(SignInRules rules, const std::string& keyPath, Database& database, Clock clock)
    : rules_(std::move(rules)),
      tokens_(LoadOrCreateKey(keyPath)),
      database_(database),
      clock_(std::move(clock)),
      throttle_(rules_.Throttle) {
    // The credentials of the first layout never expired; their devices ask for the password once more.
    database_.Run("DROP TABLE IF EXISTS signin_credentials");
    // The credential itself is not stored, only its hash. The separate `id` names a row in
    // listings without revealing either.
    database_.Run(
        "CREATE TABLE IF NOT EXISTS device_credentials (hash TEXT PRIMARY KEY, id TEXT UNIQUE NOT NULL, "
        "account TEXT NOT NULL, created_at INTEGER NOT NULL, used_at INTEGER NOT NULL)");
}

std::optional<IdClaims> Identity::Verify(std::string_view token, std::string_view audience) const {
    return tokens_.Verify(token, audience, clock_());
}

bool Identity::IsPassword(const SignInRules::AccountRule* account, const std::string& accountId,
                          const std::string& password) const {
    if (!account) {
        // As long as a known account's check, so that the answer's time does not tell which accounts exist.
        (void)PasswordHash(password, "no account " + accountId, rules_.HashIterations);
        return false;
    }
    // The given password is hashed with the account's own salt and the shared iteration count,
    // then compared without stopping at the first difference.
    return EqualInConstantTime(PasswordHash(password, account->Salt, rules_.HashIterations), account->PasswordHash);
}

// Gives the only copy of the credential; it cannot be recovered from the table later.
std::string Identity::NewCredential(const std::string& account) {
    const std::string credential = RandomHex(32);
    const qint64 now = Now();
    // Insert and pruning commit together, so the account is not left over its bound. With
    // `MaxCredentials` 3 and rows last used at 10, 20 and 30, a sign-in at 40 removes the one from
    // 10.
    database_.Transaction([&] {
        database_.Run("INSERT INTO device_credentials VALUES (?, ?, ?, ?, ?)",
                      {Sha256Hex(credential), RandomHex(8), account, now, now});
        // The least used ones go first, so that signing in again and again cannot fill the table.
        database_.Run(
            "DELETE FROM device_credentials WHERE account = ? AND hash NOT IN (SELECT hash FROM device_credentials "
            "WHERE account = ? ORDER BY used_at DESC, created_at DESC LIMIT ?)",
            {account, account, std::int64_t{rules_.MaxCredentials}});
    });
    return credential;
}

// Gives the row's `id` when the credential belongs to `account`, and throws a 401 otherwise. It
// does not renew `used_at`; that is left to the caller.
std::string Identity::CheckCredential(const std::string& account, const std::string& credential) {
    const std::string hash = Sha256Hex(credential);
    const auto rows = database_.Run("SELECT id, account, used_at FROM device_credentials WHERE hash = ?", {hash});
    if (rows.empty() || rows[0][1] != account) RefuseCredential();
    // With an idle limit of 100 seconds, a credential used at 1000 passes at 1099 and is deleted
    // at 1100.
    if (Now() - std::stoll(rows[0][2]) >= rules_.CredentialIdleSeconds) {
        database_.Run("DELETE FROM device_credentials WHERE hash = ?", {hash});
        RefuseCredential();
    }
    return rows[0][0];
}

// The handlers capture `this`, so this object must outlive the server's use of them.
void Identity::AddRoutes(httplib::Server& server) {
    server.Post("/signin/password", Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const Json body = ParseObject(request);
                    const std::string accountId = StringField(body, "account");
                    const qint64 now = Now();
                    // Comes before the password check, so an attempt made during the wait costs no
                    // hashing and learns nothing about the password.
                    if (const qint64 wait = throttle_.Wait(accountId, request.remote_addr, now); wait > 0) {
                        response.set_header("Retry-After", std::to_string(wait));
                        throw Refusal{429, {{"error", "too_many_attempts"}, {"retryAfter", wait}}};
                    }
                    const auto* account = rules_.Find(accountId);
                    if (!IsPassword(account, accountId, StringField(body, "password"))) {
                        // Unknown accounts count as failures too and get the same answer as a
                        // wrong password.
                        throttle_.Failed(accountId, request.remote_addr, now);
                        throw Refusal{401, {{"error", "wrong_password"}}};
                    }
                    throttle_.Succeeded(accountId, request.remote_addr);
                    // `account` is not null here, since IsPassword is false for a null one.
                    Reply(response, {{"credential", NewCredential(account->Id)}});
                }));

    server.Post(
        "/signin/token", Guarded([this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            const std::string audience = StringField(body, "audience");
            if (std::ranges::find(rules_.Audiences, audience) == rules_.Audiences.end())
                RefuseInput("unknown_audience");
            // Looked up in the rules again, so an account taken out of them gets no more tokens
            // even if its credentials are still stored.
            const auto* account = rules_.Find(StringField(body, "account"));
            if (!account) RefuseCredential();
            const std::string id = CheckCredential(account->Id, StringField(body, "credential"));
            // Asking for a token is what keeps a device signed in: the other routes here check a
            // credential without renewing it.
            database_.Run("UPDATE device_credentials SET used_at = ? WHERE id = ?", {Now(), id});
            // Computed once, so the token's `exp` and the time told to the client agree.
            const QDateTime expires = clock_().addSecs(rules_.TokenLifetimeSeconds);
            const std::string token =
                tokens_.Issue({account->Id, account->Email, audience, expires.toSecsSinceEpoch()});
            Reply(response,
                  {{"idToken", token}, {"expiresAt", IsoTime(expires)}, {"expiresIn", rules_.TokenLifetimeSeconds}});
        }));

    server.Post("/signin/signout", Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const Json body = ParseObject(request);
                    // Deleting nothing is no error, so signing out twice gives the same empty
                    // answer.
                    database_.Run("DELETE FROM device_credentials WHERE hash = ? AND account = ?",
                                  {Sha256Hex(StringField(body, "credential")), StringField(body, "account")});
                    Reply(response, Json::object());
                }));

    server.Post(
        "/signin/credentials", Guarded([this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            const std::string account = StringField(body, "account");
            const std::string current = CheckCredential(account, StringField(body, "credential"));
            Json credentials = Json::array();
            // The bound matches CheckCredential's: at 1100 with a limit of 100, a row used at 1000
            // is left out. Idle rows may still be in the table, because they are deleted only when
            // presented.
            for (const auto& row : database_.Run(
                     "SELECT id, created_at, used_at FROM device_credentials WHERE account = ? AND used_at > ? "
                     "ORDER BY created_at",
                     {account, Now() - rules_.CredentialIdleSeconds})) {
                credentials.push_back({{"id", row[0]},
                                       {"createdAt", IsoTime(QDateTime::fromSecsSinceEpoch(std::stoll(row[1])))},
                                       {"lastUsedAt", IsoTime(QDateTime::fromSecsSinceEpoch(std::stoll(row[2])))},
                                       {"current", row[0] == current}});
            }
            Reply(response, {{"credentials", credentials}});
        }));

    server.Post(
        "/signin/credentials/end", Guarded([this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            const std::string account = StringField(body, "account");
            CheckCredential(account, StringField(body, "credential"));
            const std::string id = StringField(body, "id");
            // The account condition keeps a caller from ending another account's credential by its
            // `id`. RETURNING gives a row only if one was deleted, so an empty result means 404. A
            // caller may end its own credential this way.
            if (database_.Run("DELETE FROM device_credentials WHERE id = ? AND account = ? RETURNING id", {id, account})
                    .empty())
                throw Refusal{404, {{"error", "credential_not_found"}}};
            Reply(response, Json::object());
        }));
}

}  // namespace zovu::sandbox
