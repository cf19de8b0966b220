#include "platform/sandbox/SavedGameRoutes.h"

#include <httplib.h>

#include "platform/sandbox/BearerToken.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kRoute = R"(/saved-games/([\w.-]{1,100}))";

template <class Handler>
httplib::Server::Handler ForAccount(const Identity& identity, Handler handler) {
    return [&identity, handler](const httplib::Request& request, httplib::Response& response) {
        if (const auto claims = identity.Verify(BearerToken(request), identity.Rules().SavedGamesAudience)) {
            handler(claims->Account, request, response);
        } else {
            response.status = 401;
        }
    };
}

}  // namespace

void AddSavedGameRoutes(httplib::Server& server, Database& database, const Identity& identity) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS saved_games (account TEXT, name TEXT, data BLOB, PRIMARY KEY (account, name))");

    server.Get(kRoute, ForAccount(identity, [&](const std::string& account, const auto& request, auto& response) {
                   const auto rows = database.Run("SELECT data FROM saved_games WHERE account = ? AND name = ?",
                                                  {account, request.matches[1].str()});
                   if (rows.empty()) {
                       response.status = 204;
                   } else {
                       response.set_content(rows[0][0], "application/octet-stream");
                   }
               }));

    server.Put(kRoute, ForAccount(identity, [&](const std::string& account, const auto& request, auto& response) {
                   database.Run("REPLACE INTO saved_games VALUES (?, ?, ?)",
                                {account, request.matches[1].str(), request.body});
                   response.status = 204;
               }));
}

}  // namespace zovu::sandbox
