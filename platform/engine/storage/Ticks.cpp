#include "platform/engine/storage/Ticks.h"

#include <QDateTime>
#include <QLocale>

#include "platform/engine/core/Time.h"

namespace zovu::engine {

std::int64_t DeviceUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(Time::DeviceUtc().time_since_epoch()).count();
}

std::int64_t DeviceLocalTicks() {
    return DeviceUtcTicks() + Time::DeviceUtcOffset().count() * kTicksPerSecond;
}

std::int64_t ToTicks(const QDateTime& time) {
    return kUnixEpochTicks + time.toMSecsSinceEpoch() * kTicksPerMillisecond;
}

QDateTime FromTicks(std::int64_t ticks) {
    return QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMillisecond - kUnixEpochTicks / kTicksPerMillisecond,
                                          Qt::UTC);
}

QString FormatTicks(std::int64_t ticks, const QString& format) {
    return QLocale::c().toString(FromTicks(ticks), format);
}

}  // namespace zovu::engine
