#pragma once

#include <string>

#include "platform/sandbox/Database.h"

namespace zovu::sandbox {

/// The version of the tables that this sandbox reads and writes, kept in the file's `PRAGMA user_version`.
inline constexpr int kSchemaVersion = 1;

/// Brings the file at `path` up to kSchemaVersion, each step in a transaction of its own with its new version, so a
/// kill between steps leaves a file that the next start carries on from. A file that a newer sandbox wrote is refused
/// with std::runtime_error before anything in it is read or changed.
void MigrateSchema(Database& database, const std::string& path);

}  // namespace zovu::sandbox
