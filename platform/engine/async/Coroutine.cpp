/*
 * Suspends, resumes and ends coroutines, and tells those who wait how the work ended. A coroutine
 * registers with the scheduler, and each wait hands out a numbered Resumer. The shared Outcome
 * outlives the frame, so late resumers and waiters can still ask it. Stopping passes both ways:
 * from stopped work to its waiters, and from a waiter to work it holds alone under the same owner.
 */
#include "platform/engine/async/Coroutine.h"

#include <utility>

#include "platform/engine/async/Scheduler.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace zovu::engine {

bool Resumer::IsWaiting() const {
    const Coroutine* runner = outcome_->Runner;
    // The number must match the current wait, so a resumer left from wait 1 can't end wait 2.
    return runner && runner->suspended_ && runner->waits_ == wait_;
}

void Resumer::Resume() const {
    if (!IsWaiting()) return;
    // Cleared before resuming, because the coroutine may suspend again or destroy its frame inside
    // resume().
    outcome_->Runner->suspended_ = false;
    outcome_->Runner->frame_.resume();
}

void Resumer::Stop() const {
    if (IsWaiting()) outcome_->Runner->Stop();
}

Outcome::~Outcome() {
    if (!Failure || failureSeen_) return;
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception& error) {
        Log::Error("[Task] Failed with nobody waiting for it: {}", error.what());
    }
}

void Outcome::Settle(State state) {
    Current = state;
    // The list is moved out first, since a resumed waiter may start new waits. Work that failed
    // also settles as Done, and its waiters learn of it through RethrowFailure.
    for (const Resumer& waiter : std::exchange(Waiters, {})) {
        state == State::Done ? waiter.Resume() : waiter.Stop();
    }
}

void Outcome::RethrowFailure() {
    if (!Failure) return;
    failureSeen_ = true;
    std::rethrow_exception(Failure);
}

Coroutine::Coroutine(Kind kind, const QObject* owner, std::shared_ptr<Outcome> outcome, std::coroutine_handle<> frame)
    : kind_(kind), owner_(owner ? owner : &App()), outcome_(std::move(outcome)), frame_(frame) {
    outcome_->Runner = this;
    App().GetScheduler().Add(*this);
}

bool Coroutine::Suspend(Awaiter& awaiter) {
    const auto readiness = stopRequested_ ? Awaiter::Readiness::Never : awaiter.Check();
    if (readiness == Awaiter::Readiness::Ready) return false;

    if (readiness == Awaiter::Readiness::Never) {
        // End destroys this object along with the frame, so nothing after it may touch a member.
        End(Outcome::State::Stopped);
    } else {
        suspended_ = true;
        awaiter.Begin(*this, Resumer(outcome_, ++waits_));
    }
    return true;
}

void Coroutine::Stop() {
    stopRequested_ = true;
    // A running coroutine can't destroy its own frame, so the request waits for the next co_await.
    // If it finishes before one, it still ends as Done.
    if (suspended_) End(Outcome::State::Stopped);
}

void Coroutine::End(Outcome::State state) noexcept {
    // The member dies with the frame, so this copy keeps the outcome alive for Settle.
    const std::shared_ptr<Outcome> outcome = outcome_;
    // Cleared before the frame is destroyed: destructors there may stop inner work, whose Settle
    // would otherwise stop this coroutine a second time.
    outcome->Runner = nullptr;
    App().GetScheduler().Remove(*this);
    frame_.destroy();
    outcome->Settle(state);
}

OutcomeAwaiter::~OutcomeAwaiter() {
    // Runs when the waiter's frame is destroyed in mid-wait. After a normal finish Runner is
    // already null.
    if (stopsWithWaiter_ && outcome_->Runner) outcome_->Runner->Stop();
}

Awaiter::Readiness OutcomeAwaiter::Check() {
    // Waiting for no work or for stopped work can never succeed, so the waiter is stopped as well.
    if (!outcome_ || outcome_->Current == Outcome::State::Stopped) return Readiness::Never;
    return outcome_->Current == Outcome::State::Done ? Readiness::Ready : Readiness::Pending;
}

void OutcomeAwaiter::Begin(Coroutine& waiter, Resumer resumer) {
    stopsWithWaiter_ = exclusive_ && outcome_->Runner && outcome_->Runner->Owner() == waiter.Owner();
    outcome_->Waiters.push_back(std::move(resumer));
}

}  // namespace zovu::engine
