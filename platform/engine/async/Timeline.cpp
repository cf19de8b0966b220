/*
 * Plays a timeline up to an absolute time, stopping over at each loop end that a long step passes.
 * PlayTo finds the place within the current loop, PlayLoopTo applies it and hands it down to the
 * parts, and RewindParts readies them for another loop.
 */
#include "platform/engine/async/Timeline.h"

#include <limits>

#include "platform/engine/core/Time.h"

namespace zovu::engine {

double Timeline::TotalSeconds() const {
    return Loops == Tween::kForever ? std::numeric_limits<double>::infinity() : Delay + Seconds * Loops;
}

void Timeline::PlayTo(double elapsed) {
    elapsed_ = elapsed;
    while (IsRunning()) {
        // With Delay 1, Seconds 2 and Loops 3, an elapsed 6 gives 5, 3 and then 1: two loops end
        // and the third stands halfway.
        const double time = elapsed - Delay - Seconds * loopsDone_;
        if (time < -Time::kTolerance) return;
        if (time < Seconds - Time::kTolerance) return PlayLoopTo(std::max(time, 0.0));

        PlayLoopTo(Seconds);
        if (!IsRunning()) return;
        // An endless loop of no length would never let go.
        finished_ = ++loopsDone_ == Loops || Seconds <= 0;
        if (!finished_) RewindParts();
        if (finished_ && Completed) Completed();
    }
}

void Timeline::PlayLoopTo(double time) {
    if (Apply) {
        const float progress = Seconds > 0 ? static_cast<float>(time / Seconds) : 1;
        const bool backwards = Looping == LoopType::Yoyo && loopsDone_ % 2 == 1;
        Apply(Eased(Easing, backwards ? 1 - progress : progress));
    }
    for (size_t index = 0; index < Parts.size() && IsRunning(); ++index) {
        Parts[index].Line->PlayTo(time - Parts[index].Start);
    }
}

void Timeline::RewindParts() {
    for (const Part& part : Parts) {
        // elapsed_ needs no reset, as PlayTo overwrites it. stopped_ is kept, so a stopped part
        // stays stopped in later loops.
        part.Line->loopsDone_ = 0;
        part.Line->finished_ = false;
        part.Line->RewindParts();
    }
}

}  // namespace zovu::engine
