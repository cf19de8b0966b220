/*
 * Turns waits for frames and time into conditions. ConditionAwaiter goes on at once if its
 * condition already holds, and otherwise leaves it with the scheduler to be polled.
 */
#include "platform/engine/async/Wait.h"

#include "platform/engine/async/Scheduler.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"

namespace zovu::engine {
namespace {

ConditionAwaiter UntilElapsed(double (*now)(), float seconds) {
    return Wait::Until([now, end = now() + seconds - Time::kTolerance, frame = Time::Frame()] {
        // The frame test makes even a wait of 0 seconds last until the next frame, whose number is
        // greater.
        return Time::Frame() > frame && now() >= end;
    });
}

}  // namespace

Awaiter::Readiness ConditionAwaiter::Check() {
    return condition_() ? Readiness::Ready : Readiness::Pending;
}

void ConditionAwaiter::Begin(Coroutine&, Resumer resumer) {
    // The scheduler keeps only a pointer to condition_, so this awaiter must stay in place while
    // the coroutine waits.
    App().GetScheduler().ResumeWhen(condition_, std::move(resumer));
}

ConditionAwaiter Wait::Frames(int count) {
    return Until([end = Time::Frame() + count] { return Time::Frame() >= end; });
}

ConditionAwaiter Wait::Seconds(float seconds) {
    return UntilElapsed(&Time::Now, seconds);
}

ConditionAwaiter Wait::RealSeconds(float seconds) {
    return UntilElapsed(&Time::RealNow, seconds);
}

// The unnamed parameter is not idle: the promise sees it and takes it as the coroutine's owner.
Task<> After(const QObject*, float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace zovu::engine
