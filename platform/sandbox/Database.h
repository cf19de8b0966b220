#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;

namespace zovu::sandbox {

/// An SQLite file that the server's threads share. Each thread works on a connection of its own from a small pool,
/// and nothing in this process serialises their statements: SQLite's own locks do, as a server database's would, so a
/// statement that moves money must be right with any other writer between two of its reads. A failure throws
/// std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement whose question marks stand for the parameters.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Runs one statement that writes and says how many rows it changed, so that a conditional update can tell
    /// whether its condition held.
    std::int64_t Change(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Runs `work` as one transaction that takes the write lock before its first read (BEGIN IMMEDIATE), so that a
    /// read which decides a write sees no other writer's change in between: it commits when `work` returns and rolls
    /// back when it throws, so a change that moves money is written whole or not at all. Nested calls on the same
    /// thread join the outer transaction.
    template <class Work>
    auto Transaction(Work&& work) {
        const Lease lease(*this);
        Held& held = *lease.held;
        const bool outermost = held.depth++ == 0;
        struct Guard {
            Database& database;
            Held& held;
            bool outermost;
            bool committed = false;
            ~Guard() {
                --held.depth;
                if (outermost && !committed) database.Rollback(held.connection);
            }
        } guard{*this, held, outermost};
        if (outermost) Run("BEGIN IMMEDIATE");
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            if (outermost) Run("COMMIT");
            guard.committed = true;
        } else {
            auto result = work();
            if (outermost) Run("COMMIT");
            guard.committed = true;
            return result;
        }
    }

private:
    /// The connection that one thread works on, and how deep its transactions are nested.
    struct Held {
        const Database* owner = nullptr;
        sqlite3* connection = nullptr;
        int depth = 0;
        Held* outer = nullptr;
    };
    /// The thread's connection for as long as the lease lives: the one it already holds, or one from the pool.
    struct Lease {
        explicit Lease(Database& database);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Database& database;
        Held own;
        Held* held = nullptr;
    };

    sqlite3* Open();
    void Return(sqlite3* connection);
    [[noreturn]] static void Fail(sqlite3* connection);
    static std::vector<Row> Step(sqlite3* connection, const char* sql, std::initializer_list<Parameter> parameters);
    static void Rollback(sqlite3* connection) noexcept;

    /// The connections this thread holds, innermost first: a thread's nested calls share its transaction.
    static thread_local Held* tHeld_;

    std::string path_;
    std::mutex poolMutex_;
    std::vector<sqlite3*> idle_;
    std::vector<sqlite3*> all_;
};

}  // namespace zovu::sandbox
