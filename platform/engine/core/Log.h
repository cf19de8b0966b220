#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    auto format(const QString& text, format_context& context) const {
        return formatter<std::string_view>::format(text.toStdString(), context);
    }
};

namespace zovu::engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes lines to the standard error stream. A line starts with its author in brackets:
/// `Log::Error("[LevelSaver] Cannot read {}", key)`. Credentials never go into one.
class Log {
public:
    /// Shown only when the environment variable ZOVU_DEBUG is set.
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// While it lives, keeps the log's lines instead of printing them. The newest capture gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(LogLevel level) const;
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }

    /// Whether a line of any level contains the text.
    bool Contains(std::string_view text) const;
    void Clear();

private:
    friend class Log;

    struct Line {
        LogLevel Level;
        std::string Text;
    };

    std::vector<Line> lines_;
    LogCapture* outer_;
};

}  // namespace zovu::engine
