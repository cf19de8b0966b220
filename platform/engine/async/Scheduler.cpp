/*
 * Keeps live coroutines grouped by owner, so that they can be stopped together, and a list of
 * suspended ones whose conditions are polled. An owner's first coroutine connects to its destroyed
 * signal, and removing the last one disconnects it. ResumeWhen queues a waiter, and ResumeDue
 * resumes it, drops it or queues it again.
 */
#include "platform/engine/async/Scheduler.h"

#include <utility>

namespace zovu::engine {

void Scheduler::Add(Coroutine& coroutine) {
    const QObject* owner = coroutine.Owner();
    Owned& owned = owners_[owner];
    owned.Coroutines.push_back(&coroutine);
    if (!owned.OwnerDied) {
        owned.OwnerDied = connect(owner, &QObject::destroyed, this, [this, owner] { StopAllOf(owner); });
    }
}

void Scheduler::Remove(Coroutine& coroutine) {
    Owned& owned = owners_.at(coroutine.Owner());
    std::erase(owned.Coroutines, &coroutine);
    if (owned.Coroutines.empty()) {
        disconnect(owned.OwnerDied);
        owners_.erase(coroutine.Owner());
    }
}

void Scheduler::ResumeWhen(const std::function<bool()>& condition, Resumer resumer) {
    waiting_.push_back({&condition, std::move(resumer)});
}

void Scheduler::ResumeDue() {
    // Taking the list out first lets a resumed coroutine queue a new wait during the loop; that
    // one is first asked in the next call.
    for (Waiting& waiting : std::exchange(waiting_, {})) {
        // This must come before the condition is called, since the pointer leads into a frame that
        // may be gone.
        if (!waiting.Waiter.IsWaiting()) continue;
        if ((*waiting.Condition)()) {
            waiting.Waiter.Resume();
        } else {
            waiting_.push_back(std::move(waiting));
        }
    }
}

void Scheduler::StopAll() {
    std::vector<const QObject*> owners;
    // The owners are copied because stopping may reach Remove, which erases from this map.
    for (const auto& [owner, owned] : owners_) owners.push_back(owner);
    for (const QObject* owner : owners) StopAllOf(owner);
}

void Scheduler::Stop(const QObject* owner, bool onlyRoutines) {
    const auto owned = owners_.find(owner);
    if (owned == owners_.end()) return;

    // Stopping one coroutine may end others, so they are reached through their outcomes.
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const Coroutine* coroutine : owned->second.Coroutines) {
        if (!onlyRoutines || coroutine->IsRoutine()) outcomes.push_back(coroutine->GetOutcome());
    }
    for (const auto& outcome : outcomes) {
        if (outcome->Runner) outcome->Runner->Stop();
    }
}

}  // namespace zovu::engine
