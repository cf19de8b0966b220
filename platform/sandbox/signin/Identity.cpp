#include "platform/sandbox/signin/Identity.h"

#include <algorithm>

#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {

Identity::Identity(SignInRules rules, const std::string& keyPath, Database& database, Clock clock)
    : rules_(std::move(rules)), tokens_(LoadOrCreateKey(keyPath)), database_(database), clock_(std::move(clock)) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS signin_credentials (hash TEXT PRIMARY KEY, account TEXT, created_at INTEGER)");
}

std::optional<IdClaims> Identity::Verify(std::string_view token, std::string_view audience) const {
    return tokens_.Verify(token, audience, clock_());
}

void Identity::AddRoutes(httplib::Server& server) {
    server.Post("/signin/password", Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const Json body = ParseObject(request);
                    const auto* account = rules_.Find(StringField(body, "account"));
                    const std::string password = StringField(body, "password");
                    if (!account || !EqualInConstantTime(PasswordHash(password, account->Salt, rules_.HashIterations),
                                                         account->PasswordHash))
                        throw Refusal{401, {{"error", "wrong_password"}}};
                    const std::string credential = RandomHex(32);
                    database_.Run("INSERT INTO signin_credentials VALUES (?, ?, ?)",
                                  {Sha256Hex(credential), account->Id, clock_().toSecsSinceEpoch()});
                    Reply(response, {{"credential", credential}});
                }));

    server.Post(
        "/signin/token", Guarded([this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            const std::string audience = StringField(body, "audience");
            if (std::ranges::find(rules_.Audiences, audience) == rules_.Audiences.end())
                RefuseInput("unknown_audience");
            const auto* account = rules_.Find(StringField(body, "account"));
            const auto rows = database_.Run("SELECT account FROM signin_credentials WHERE hash = ?",
                                            {Sha256Hex(StringField(body, "credential"))});
            if (!account || rows.empty() || rows[0][0] != account->Id)
                throw Refusal{401, {{"error", "credential_invalid"}}};
            const QDateTime expires = clock_().addSecs(rules_.TokenLifetimeSeconds);
            const std::string token =
                tokens_.Issue({account->Id, account->Email, audience, expires.toSecsSinceEpoch()});
            Reply(response,
                  {{"idToken", token}, {"expiresAt", IsoTime(expires)}, {"expiresIn", rules_.TokenLifetimeSeconds}});
        }));
}

}  // namespace zovu::sandbox
