#pragma once

#include <QAbstractAnimation>

namespace zovu::engine {

/// While it lives, QML animations and timers advance only by `Advance`, never by the machine's clock.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock();
    ~AnimationClock() override;

    void Advance(double seconds);

private:
    /// Qt goes back to its own timers when only pauses and QML timers run; an endless animation prevents that.
    class Heartbeat : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    qint64 elapsed() const override;
    void start() override;

    double seconds_ = 0;
    Heartbeat heartbeat_;
};

}  // namespace zovu::engine
