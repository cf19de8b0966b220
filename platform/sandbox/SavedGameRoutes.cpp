/*
 * Stores each account's saved games as blobs in one table, read by GET and written by PUT on the
 * same path. `ForAccount` checks the bearer token first and passes the account on, so the queries
 * are keyed by the token's account and never by one that the request names. A write must fit the
 * account's limits on names and total bytes.
 */
#include "platform/sandbox/SavedGameRoutes.h"

#include <httplib.h>

#include "platform/engine/storage/Content.h"
#include "platform/sandbox/BearerToken.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

namespace {

// The one capture group is the name, `matches[1]` in the handlers; a slash cannot be part of it.
constexpr const char* kRoute = R"(/saved-games/([\w.-]{1,100}))";

template <class Handler>
httplib::Server::Handler ForAccount(const Identity& identity, Handler handler) {
    // Holds `identity` by reference, so it must outlive the server's routes.
    return Guarded([&identity, handler](const httplib::Request& request, httplib::Response& response) {
        const auto claims = identity.Verify(BearerToken(request), identity.Rules().SavedGamesAudience);
        if (!claims) throw Refusal{401, nullptr};
        handler(claims->Account, request, response);
    });
}

}  // namespace

void SavedGameRules::Validate(const engine::JsonReader& json) const {
    // With a limit of 0 the PUT check below would refuse even a first save under any name.
    if (MaxNames < 1) json.Require("MaxNames").Fail("at least 1");
    if (MaxBytes < 1) json.Require("MaxBytes").Fail("at least 1");
}

void AddSavedGameRoutes(httplib::Server& server, Database& database, const Identity& identity) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS saved_games (account TEXT, name TEXT, data BLOB, PRIMARY KEY (account, name))");
    const auto rules = engine::LoadContent<SavedGameRules>("sandbox/SavedGames.json");

    server.Get(kRoute, ForAccount(identity, [&](const std::string& account, const auto& request, auto& response) {
                   const auto rows = database.Run("SELECT data FROM saved_games WHERE account = ? AND name = ?",
                                                  {account, request.matches[1].str()});
                   // A 204 tells a name never saved from an empty save, which answers with an
                   // empty body.
                   if (rows.empty()) {
                       response.status = 204;
                   } else {
                       response.set_content(rows[0][0], "application/octet-stream");
                   }
               }));

    // `rules` is copied because it is a local that ends with this function, while the handler runs
    // later.
    server.Put(kRoute,
               ForAccount(identity, [&, rules](const std::string& account, const auto& request, auto& response) {
                   const std::string name = request.matches[1].str();
                   // Measuring and writing share one transaction, so the totals still hold when
                   // the row is written.
                   database.Transaction([&] {
                       // What the account keeps under its other names, beside what this write would keep.
                       const auto others = database.Run(
                           "SELECT COUNT(*), COALESCE(SUM(LENGTH(CAST(data AS BLOB))), 0) FROM saved_games "
                           "WHERE account = ? AND name != ?",
                           {account, name})[0];
                       // The name being written is left out of the totals, so overwriting is not
                       // counted twice: with MaxNames 3 and three names kept, replacing one gives
                       // 2 + 1 and passes, while a fourth gives 3 + 1 and is refused. The cast to
                       // BLOB makes LENGTH count bytes, not characters.
                       if (std::stoll(others[0]) + 1 > rules.MaxNames ||
                           std::stoll(others[1]) + static_cast<std::int64_t>(request.body.size()) > rules.MaxBytes)
                           throw Refusal{507,
                                         {{"error", "saved_games_full"},
                                          {"message", fmt::format("An account keeps up to {} saved games of {} bytes "
                                                                  "in all",
                                                                  rules.MaxNames, rules.MaxBytes)}}};
                       database.Run("REPLACE INTO saved_games VALUES (?, ?, ?)", {account, name, request.body});
                   });
                   response.status = 204;
               }));
}

}  // namespace zovu::sandbox
