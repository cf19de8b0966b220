#pragma once

#include <chrono>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// A stopwatch on this device's frames, each counted in whole milliseconds.
class LevelTimer : public engine::Component {
    Q_OBJECT

public:
    std::chrono::milliseconds Value() const { return value_; }
    int Seconds() const;
    void SetValue(int seconds) { value_ = std::chrono::seconds(seconds); }

    /// Adds the current frame.
    void Tick();

signals:
    /// The whole seconds have changed.
    void OnTimerTick(int seconds);

private:
    std::chrono::milliseconds value_{0};
    int announcedSeconds_ = 0;
};

/// Runs from the moment at which the local player appears until it finishes.
class ZovuRunnerTimer : public LevelTimer {
public:
    void Activate() { isActive_ = true; }
    void Deactivate() { isActive_ = false; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool isActive_ = false;
};

}  // namespace zovu::client
