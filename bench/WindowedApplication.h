#pragma once

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <ctime>

#include "platform/engine/core/Application.h"

class QQuickWindow;
namespace benchmark {
class State;
}

namespace zovu {

/// What a benchmark of what the player sees stands on: a fresh application of the game with a data folder of its
/// own, on the process's one Qt application, which has the window system when there is a display. Check for a
/// display first.
class WindowedApplication {
public:
    WindowedApplication() : application_({.DataFolder = data_.path()}) {}

    engine::Application& Get() { return application_; }

private:
    QTemporaryDir data_;
    engine::Application application_;
};

/// Gives the application the local services and starts the game for a player who has been here before: past the
/// first-login gift, on its way to the menu.
void StartForAReturningPlayer();

/// Steps the application by frames of 1/60 s, handling Qt's events before each.
void StepFrames(int frames = 1);

/// The main thread's time from `Start` until the window hands its frame to OpenGL: by the wall clock, and by the
/// processor, which other programs on a busy machine stretch far less. It reports the mean of the latter as "cpu_ms".
class HandOverTimer {
public:
    explicit HandOverTimer(QQuickWindow& window);
    ~HandOverTimer();
    HandOverTimer(const HandOverTimer&) = delete;

    void Start();
    /// Of the last frame handed over since Start, in seconds.
    double Seconds() const { return static_cast<double>(wall_) / 1e9; }
    /// Adds the last frame's processor time to the mean that `Report` gives.
    void Count() { cpuTotal_ += cpu_, ++counted_; }
    void Report(benchmark::State& state) const;

private:
    static qint64 ThreadNanoseconds();

    QElapsedTimer timer_;
    qint64 cpuStart_ = 0;
    qint64 wall_ = 0;
    qint64 cpu_ = 0;
    qint64 cpuTotal_ = 0;
    int counted_ = 0;
    QMetaObject::Connection handedOver_;
};

}  // namespace zovu
