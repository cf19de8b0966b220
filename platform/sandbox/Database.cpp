#include "platform/sandbox/Database.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

namespace zovu::sandbox {

namespace {

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & text : row) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        if (bytes) text.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) {
    if (sqlite3_open(path.c_str(), &connection_) != SQLITE_OK) {
        sqlite3_close(connection_);
        throw std::runtime_error("Cannot open the database " + path);
    }
    // A kill at any line leaves either the whole of a transaction or none of it.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    sqlite3_busy_timeout(connection_, 5000);
}

Database::~Database() {
    sqlite3_close(connection_);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    const std::scoped_lock lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    for (int index = 1; const Parameter& parameter : parameters) {
        if (std::visit([&](const auto& value) { return Bind(statement, index++, value); }, parameter) != SQLITE_OK)
            Fail();
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (status != SQLITE_DONE) Fail();
    return rows;
}

void Database::Rollback() noexcept {
    sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Fail() const {
    throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection_));
}

}  // namespace zovu::sandbox
