#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/engine/async/Coroutine.h"

namespace zovu::engine {

/// Knows every live coroutine by its owner, and resumes those that wait on the frame loop.
class Scheduler : public QObject {
public:
    void Add(Coroutine& coroutine);
    void Remove(Coroutine& coroutine);

    /// The condition lives in the waiting frame, and is asked only while that still waits.
    void ResumeWhen(const std::function<bool()>& condition, Resumer resumer);
    void ResumeDue();

    void StopRoutinesOf(const QObject* owner) { Stop(owner, true); }
    void StopAllOf(const QObject* owner) { Stop(owner, false); }
    void StopAll();

private:
    struct Waiting {
        const std::function<bool()>* Condition;
        Resumer Waiter;
    };

    struct Owned {
        std::vector<Coroutine*> Coroutines;
        QMetaObject::Connection OwnerDied;
    };

    void Stop(const QObject* owner, bool onlyRoutines);

    std::unordered_map<const QObject*, Owned> owners_;
    std::vector<Waiting> waiting_;
};

}  // namespace zovu::engine
