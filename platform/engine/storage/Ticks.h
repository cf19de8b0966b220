#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QDateTime;

// A point in time is a count of 100-nanosecond ticks since 0001-01-01 00:00; a span is a difference of two.

namespace zovu::engine {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
/// The end of the year 9999.
inline constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

constexpr double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / kTicksPerSecond;
}
constexpr std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

/// The UTC ticks of a valid time in any zone.
std::int64_t ToTicks(const QDateTime& time);

/// The UTC time of a tick count, to the millisecond.
QDateTime FromTicks(std::int64_t ticks);

inline constexpr const char* kHttpDateFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

/// The UTC ticks of an HTTP Date header, such as "Tue, 29 Dec 2026 07:00:00 GMT"; nothing for any other text.
std::optional<std::int64_t> ParseHttpDate(const QByteArray& text);

/// Formats UTC ticks the same way in every locale.
QString FormatTicks(std::int64_t ticks, const QString& format = QStringLiteral("yyyy-MM-dd HH:mm:ss"));

}  // namespace zovu::engine
