/*
 * Runs SQL on a pool of SQLite connections, one to a thread at a time. A `Lease` finds the
 * connection that the thread already holds through a thread-local list, or takes one with `Open`
 * and gives it back at its end. That is how a `Run` inside a `Transaction` lands in the same
 * transaction. `Step` prepares, binds and reads a statement to its end, and turns errors into
 * exceptions.
 */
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
    // SQLITE_STATIC makes no copy, so the string must outlive the statement. The parameter list in
    // `Step` does.
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & text : row) {
        // SQLite turns a number into text here. It must come before the byte count, which then
        // measures that text.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        if (bytes) text.assign(bytes, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

thread_local Database::Held* Database::tHeld_ = nullptr;

Database::Lease::Lease(Database& database) : database(database) {
    for (Held* it = tHeld_; it; it = it->outer)
        if (it->owner == &database) held = it;
    if (held) return;
    own = {&database, database.Open(), 0, tHeld_};
    held = &own;
    tHeld_ = held;
}

Database::Lease::~Lease() {
    // A nested lease borrowed its connection; the one that took it gives it back.
    if (held != &own) return;
    tHeld_ = own.outer;
    database.Return(own.connection);
}

Database::Database(const std::string& path) : path_(path) {
    // Opens a first connection at once, so that a bad path fails here and not at the first
    // statement.
    Return(Open());
}

Database::~Database() {
    for (sqlite3* connection : all_) sqlite3_close(connection);
}

sqlite3* Database::Open() {
    {
        const std::scoped_lock lock(poolMutex_);
        if (!idle_.empty()) {
            sqlite3* connection = idle_.back();
            idle_.pop_back();
            return connection;
        }
    }
    sqlite3* connection = nullptr;
    if (sqlite3_open(path_.c_str(), &connection) != SQLITE_OK) {
        sqlite3_close(connection);
        throw std::runtime_error("Cannot open the database " + path_);
    }
    // Writers wait for one another rather than fail; a transaction here lasts milliseconds.
    sqlite3_busy_timeout(connection, 5000);
    try {
        // A kill at any line leaves either the whole of a transaction or none of it.
        Step(connection, "PRAGMA journal_mode = WAL", {});
        Step(connection, "PRAGMA synchronous = FULL", {});
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
    const std::scoped_lock lock(poolMutex_);
    // Listed after the set-up has succeeded, so the destructor closes each connection once, idle
    // or not.
    all_.push_back(connection);
    return connection;
}

void Database::Return(sqlite3* connection) {
    const std::scoped_lock lock(poolMutex_);
    idle_.push_back(connection);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    const Lease lease(*this);
    return Step(lease.held->connection, sql, parameters);
}

std::int64_t Database::Change(const char* sql, std::initializer_list<Parameter> parameters) {
    const Lease lease(*this);
    Step(lease.held->connection, sql, parameters);
    // Counts the last INSERT, UPDATE or DELETE on this connection, so other threads' writes do not
    // disturb it. Another kind of statement leaves the earlier count standing.
    return sqlite3_changes(lease.held->connection);
}

std::vector<Database::Row> Database::Step(sqlite3* connection, const char* sql,
                                          std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement of the text; anything after it is ignored.
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    for (int index = 1; const Parameter& parameter : parameters) {
        if (std::visit([&](const auto& value) { return Bind(statement, index++, value); }, parameter) != SQLITE_OK)
            Fail(connection);
    }
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    if (status != SQLITE_DONE) Fail(connection);
    return rows;
}

// Runs while an exception may be in flight, so it must not throw. An error, such as no transaction
// being open, is ignored.
void Database::Rollback(sqlite3* connection) noexcept {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Fail(sqlite3* connection) {
    throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection));
}

}  // namespace zovu::sandbox
