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

/// An SQLite file that the server's threads share. A failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path);
    ~Database();

    /// Runs one statement whose question marks stand for the parameters.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Runs `work` as one transaction that no other thread's statements interleave with: it commits when `work`
    /// returns and rolls back when it throws, so a change that moves money is written whole or not at all. Nested
    /// calls join the outer transaction.
    template <class Work>
    auto Transaction(Work&& work) {
        const std::scoped_lock lock(mutex_);
        const bool outermost = depth_++ == 0;
        struct Guard {
            Database& database;
            bool outermost;
            bool committed = false;
            ~Guard() {
                --database.depth_;
                if (outermost && !committed) database.Rollback();
            }
        } guard{*this, outermost};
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
    [[noreturn]] void Fail() const;
    void Rollback() noexcept;

    std::recursive_mutex mutex_;
    int depth_ = 0;
    sqlite3* connection_ = nullptr;
};

}  // namespace zovu::sandbox
