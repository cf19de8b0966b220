#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/async/Tween.h"

namespace zovu::engine {

/// What a Tween handle refers to: a span of time that drives a value, or other timelines.
class Timeline {
public:
    struct Part {
        double Start;
        std::shared_ptr<Timeline> Line;
    };

    explicit Timeline(const QObject* owner) : owner_(owner) {}

    bool IsRunning() const { return owner_ && !stopped_ && !finished_; }
    void Stop() { stopped_ = true; }

    /// With its delay and all its loops.
    double TotalSeconds() const;

    /// Moves forward, applying every loop's end and every part that it passes.
    void Advance(double seconds) { PlayTo(elapsed_ + seconds); }

    double Seconds = 0;  // of one loop
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool RealTime = false;
    bool InSequence = false;
    std::function<void(float)> Apply;
    std::function<void()> Completed;
    std::vector<Part> Parts;

private:
    void PlayTo(double elapsed);
    void PlayLoopTo(double time);
    void RewindParts();

    QPointer<const QObject> owner_;
    double elapsed_ = 0;
    int loopsDone_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
};

}  // namespace zovu::engine
