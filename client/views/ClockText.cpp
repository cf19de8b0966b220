/*
 * Formats seconds as a clock reading by adding them to midnight.
 */
#include "client/views/ClockText.h"

#include <QTime>

namespace zovu::client {

QString ClockText(std::int64_t seconds) {
    constexpr int kSecondsPerDay = 24 * 60 * 60;
    // 90061 seconds leave 3661 after the whole day and read "01:01:01".
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(std::max<std::int64_t>(seconds, 0) % kSecondsPerDay));
    return time.toString(time.hour() > 0 ? u"HH:mm:ss" : u"mm:ss");
}

}  // namespace zovu::client
