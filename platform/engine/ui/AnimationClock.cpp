/*
 * Drives Qt's animations from a count of seconds that grows only in Advance.
 */
#include "platform/engine/ui/AnimationClock.h"

namespace zovu::engine {

AnimationClock::AnimationClock() {
    install();
    heartbeat_.start();
}

AnimationClock::~AnimationClock() {
    heartbeat_.stop();
    uninstall();
}

void AnimationClock::Advance(double seconds) {
    if (!isRunning()) return;
    seconds_ += seconds;
    advance();
}

qint64 AnimationClock::elapsed() const {
    // Rounding the total, not each step, keeps sixty steps of 1/60 at 1000 ms.
    return qRound64(seconds_ * 1000);
}

void AnimationClock::start() {
    seconds_ = 0;
    QAnimationDriver::start();
}

}  // namespace zovu::engine
