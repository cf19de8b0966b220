#pragma once

namespace httplib {
class Server;
}

namespace zovu::sandbox {

class Database;
class Identity;

/// GET and PUT /saved-games/<name>: the bytes that the bearer's account keeps under that name. A name that was never
/// written answers 204, which a wrong address cannot be mistaken for. Only an unexpired ID token of the sandbox's
/// sign-in for the saved games' audience opens an account.
void AddSavedGameRoutes(httplib::Server& server, Database& database, const Identity& identity);

}  // namespace zovu::sandbox
