#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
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

private:
    [[noreturn]] void Fail() const;

    std::mutex mutex_;
    sqlite3* connection_ = nullptr;
};

}  // namespace zovu::sandbox
