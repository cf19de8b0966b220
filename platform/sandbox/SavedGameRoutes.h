#pragma once

namespace httplib {
class Server;
}

namespace zovu::sandbox {

class Database;

/// GET and PUT /saved-games/<name>: the bytes that the bearer's account keeps under that name. A name that was never
/// written answers 204, which a wrong address cannot be mistaken for.
void AddSavedGameRoutes(httplib::Server& server, Database& database);

}  // namespace zovu::sandbox
