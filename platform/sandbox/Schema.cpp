#include "platform/sandbox/Schema.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zovu::sandbox {

namespace {

/// What moves a file from version `index` to `index + 1`. A file without a version holds the first version's tables
/// or none, and each part makes the tables it lacks when it starts, so that step only writes the number.
using Migration = void (*)(Database&);
constexpr Migration kMigrations[kSchemaVersion] = {
    [](Database&) {},
};

int SchemaVersionOf(Database& database) {
    return std::stoi(database.Run("PRAGMA user_version")[0][0]);
}

}  // namespace

void MigrateSchema(Database& database, const std::string& path) {
    const int found = SchemaVersionOf(database);
    if (found > kSchemaVersion || found < 0)
        throw std::runtime_error(
            fmt::format("The database {} has schema version {}, and this sandbox reads versions up "
                        "to {}: start the sandbox that wrote it, or move the file away",
                        path, found, kSchemaVersion));
    for (int version = found; version < kSchemaVersion; ++version) {
        database.Transaction([&] {
            // Another process may have migrated the file since the version was read.
            if (SchemaVersionOf(database) != version) return;
            kMigrations[version](database);
            database.Run(fmt::format("PRAGMA user_version = {}", version + 1).c_str());
        });
    }
}

}  // namespace zovu::sandbox
