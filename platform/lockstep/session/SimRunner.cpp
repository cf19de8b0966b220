/*
 * Passes the host's elapsed time to the tick source, which moves the game, and then lets the host
 * bind views, receive events and release views in that order. isRunning_ is checked before each of
 * these steps, so a failure or a Shutdown from a callback cuts the rest of the update short.
 */
#include "platform/lockstep/session/SimRunner.h"

#include <utility>

namespace zovu::lockstep {

SimRunner::SimRunner(AssetDatabase& assets, const RuntimeConfig& config, std::unique_ptr<TickSource> source,
                     SimEventBus& events, SimCallbacks callbacks, SimLogSink log)
    : game_(assets, config, std::move(log)),
      source_(std::move(source)),
      events_(events),
      callbacks_(std::move(callbacks)) {
    if (!callbacks_.PollInput) callbacks_.PollInput = [] { return PackedInput{}; };
}

void SimRunner::Update(SessionTime elapsed) {
    if (!hasStarted_) {
        // No time passes here, so the join data goes out with the first tick.
        Advance({});
        hasStarted_ = source_->HasStarted();
        if (!hasStarted_) return;
        Notify(callbacks_.OnGameStarted);
    }
    Advance(elapsed);
    Notify(callbacks_.BindViews);
    if (isRunning_) game_.DispatchEvents(events_);
    Notify(callbacks_.ReleaseViews);
}

void SimRunner::Shutdown() {
    // The flag falls before Stop is called, so a second Shutdown does nothing.
    if (std::exchange(isRunning_, false)) source_->Stop();
}

void SimRunner::Advance(SessionTime elapsed) {
    if (!isRunning_) return;
    try {
        source_->Advance(game_, elapsed, callbacks_.PollInput);
    } catch (const std::exception& error) {
        Shutdown();
        // Called directly, since Notify is silent once the runner has stopped.
        if (callbacks_.OnFailed) callbacks_.OnFailed(error.what());
    }
}

void SimRunner::Notify(const std::function<void(SimGame&)>& callback) {
    if (isRunning_ && callback) callback(game_);
}

}  // namespace zovu::lockstep
