/*
 * Drives a component's life through flags that change before the hooks they lead to. SyncRunning
 * derives the running state from them and calls hooks only when it changes, so calling it again is
 * harmless. Destruction has two steps: MarkDestroyed disables the component and stops its work,
 * and Finish runs the last hooks.
 */
#include "platform/engine/scene/Component.h"

#include <utility>

#include "platform/engine/async/Scheduler.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"

namespace zovu::engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

void Component::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    App().GetWorld().DeleteLater(*this);
}

void Component::StopRoutines() {
    App().GetScheduler().StopRoutinesOf(this);
}

// A standard exception ends only the hook that threw it; the flags stay as set, so a failed
// OnCreate is not repeated.
void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("[{}] {}", object_->Name(), error.what());
    }
}

void Component::CreateIfActive() {
    if (created_ || destroyed_ || !object_->IsActiveInHierarchy()) return;
    created_ = true;
    Call(&Component::OnCreate);
}

void Component::SyncRunning() {
    const bool running = created_ && enabled_ && !destroyed_ && object_->IsActiveInHierarchy();
    // Stored before the hooks run, so that a hook that calls SetEnabled compares with the new
    // state.
    if (std::exchange(running_, running) == running) return;
    if (running && !started_) App().GetWorld().StartLater(*this);
    Call(&Component::OnActiveAndEnabledChanged);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::MarkDestroyed() {
    if (std::exchange(destroyed_, true)) return;
    // With destroyed_ already set, this can only switch off, so OnDisable runs before the
    // component's work is stopped.
    SyncRunning();
    App().GetScheduler().StopAllOf(this);
}

void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    if (created_) Call(&Component::OnDestroy);
    AfterDestroy();
    // Frames go while the members that their locals may refer to are still there.
    App().GetScheduler().StopAllOf(this);
}

}  // namespace zovu::engine
