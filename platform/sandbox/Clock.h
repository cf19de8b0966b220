#pragma once

#include <QDateTime>
#include <functional>
#include <mutex>

namespace zovu::sandbox {

/// The sandbox's idea of now, in UTC. Tests give one that they move by hand; every rule that depends on time (days,
/// periods, expiry) asks this and never the system clock.
using Clock = std::function<QDateTime()>;

inline QDateTime SystemTime() {
    return QDateTime::currentDateTimeUtc();
}

/// A clock that a test sets and moves. It may be read from the server's threads while the test moves it.
class ManualClock {
public:
    explicit ManualClock(QDateTime start) : now_(start.toUTC()) {}

    void Set(QDateTime now) {
        const std::scoped_lock lock(mutex_);
        now_ = now.toUTC();
    }
    void Advance(qint64 seconds) {
        const std::scoped_lock lock(mutex_);
        now_ = now_.addSecs(seconds);
    }
    QDateTime Now() const {
        const std::scoped_lock lock(mutex_);
        return now_;
    }
    Clock AsClock() const {
        return [this] { return Now(); };
    }

private:
    mutable std::mutex mutex_;
    QDateTime now_;
};

}  // namespace zovu::sandbox
