#include "platform/engine/storage/Ticks.h"

#include <QDateTime>
#include <QLocale>

namespace zovu::engine {

std::int64_t ToTicks(const QDateTime& time) {
    return kUnixEpochTicks + time.toMSecsSinceEpoch() * kTicksPerMillisecond;
}

QDateTime FromTicks(std::int64_t ticks) {
    return QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMillisecond - kUnixEpochTicks / kTicksPerMillisecond,
                                          Qt::UTC);
}

std::optional<std::int64_t> ParseHttpDate(const QByteArray& text) {
    // Read with an offset, since a time without one is local and may not exist on the night when clocks change.
    const QDateTime time =
        QLocale::c().toDateTime(QString::fromLatin1(text).replace("GMT", "+0000"), "ddd, dd MMM yyyy HH:mm:ss t");
    return time.isValid() ? std::optional(ToTicks(time)) : std::nullopt;
}

QString FormatTicks(std::int64_t ticks, const QString& format) {
    return QLocale::c().toString(FromTicks(ticks), format);
}

}  // namespace zovu::engine
