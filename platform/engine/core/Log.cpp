/*
 * Sends each line to the newest capture or, without one, to the standard error stream, and also
 * copies errors to every live watch. One mutex guards the captures, their lines and the watches,
 * so any thread may log. It is not recursive, so nothing may log while holding it. Captures are
 * linked through outer_ and must end in the reverse order of their creation.
 */
#include "platform/engine/core/Log.h"

#include <QTime>
#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "platform/engine/core/ErrorWatch.h"

namespace zovu::engine {
namespace {

constexpr std::array kLevelNames{"debug", "info ", "warn ", "error"};

// The render thread logs too.
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
std::vector<std::vector<std::string>*> watchedErrors;

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Read once, at the first write; setting the variable later has no effect.
    static const bool kShowDebug = qEnvironmentVariableIsSet("ZOVU_DEBUG");

    const std::scoped_lock lock(logMutex);
    if (level == LogLevel::Error) {
        // Comes before the choice of destination, so a watch also gets errors that a capture keeps
        // from being printed.
        for (auto* errors : watchedErrors) errors->push_back(fmt::vformat(format, args));
    }
    if (activeCapture) {
        // A capture keeps debug lines even when ZOVU_DEBUG is not set.
        activeCapture->lines_.push_back({level, fmt::vformat(format, args)});
    } else if (level != LogLevel::Debug || kShowDebug) {
        const std::string line = fmt::format("{} {} {}\n", QTime::currentTime().toString(Qt::ISODateWithMs),
                                             kLevelNames[static_cast<size_t>(level)], fmt::vformat(format, args));
        std::fputs(line.c_str(), stderr);
    }
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(logMutex);
    outer_ = std::exchange(activeCapture, this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    // Hands the lines back to the capture that was active before this one, or to the error stream
    // if there was none.
    activeCapture = outer_;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    const std::scoped_lock lock(logMutex);
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.Level == level) texts.push_back(line.Text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    const std::scoped_lock lock(logMutex);
    return std::ranges::any_of(lines_, [text](const Line& line) { return line.Text.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    const std::scoped_lock lock(logMutex);
    lines_.clear();
}

ErrorWatch::ErrorWatch() {
    const std::scoped_lock lock(logMutex);
    watchedErrors.push_back(&errors_);
}

ErrorWatch::~ErrorWatch() {
    const std::scoped_lock lock(logMutex);
    std::erase(watchedErrors, &errors_);
}

std::vector<std::string> ErrorWatch::Take() {
    const std::scoped_lock lock(logMutex);
    // Empties the list but leaves the object in place, so the pointer registered by the
    // constructor stays valid.
    return std::exchange(errors_, {});
}

}  // namespace zovu::engine
