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

QString FormatTicks(std::int64_t ticks, const QString& format) {
    return QLocale::c().toString(FromTicks(ticks), format);
}

}  // namespace zovu::engine
