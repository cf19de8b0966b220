#pragma once

#include <cstdint>

#include "platform/engine/storage/Record.h"

namespace httplib {
class Server;
}

namespace zovu::engine {
class JsonReader;
}

namespace zovu::sandbox {

class Database;
class Identity;

/// What one account may keep: content/sandbox/SavedGames.json. A game keeps one record of a few kilobytes.
struct SavedGameRules {
    /// Names in all.
    int MaxNames = 20;
    /// The bytes of all of its records together.
    std::int64_t MaxBytes = 16 << 20;
    ZOVU_RECORD(SavedGameRules, MaxNames, MaxBytes)

    void Validate(const engine::JsonReader& json) const;
};

/// GET and PUT /saved-games/<name>: the bytes that the bearer's account keeps under that name. A name that was never
/// written answers 204, which a wrong address cannot be mistaken for. Only an unexpired ID token of the sandbox's
/// sign-in for the saved games' audience opens an account. A write that would take the account past its quota is
/// refused with 507 {"error": "saved_games_full"}, and what it kept stays as it was.
void AddSavedGameRoutes(httplib::Server& server, Database& database, const Identity& identity);

}  // namespace zovu::sandbox
