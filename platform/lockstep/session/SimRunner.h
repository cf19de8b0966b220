#pragma once

#include "platform/lockstep/session/SimGame.h"
#include "platform/lockstep/session/TickSource.h"

namespace zovu::lockstep {

/// What a session tells its host. Any may be left empty.
struct SimCallbacks {
    InputPoll PollInput;
    /// The game knows its local player, if it has one. Join data that is sent from here lands before any command.
    std::function<void(SimGame&)> OnGameStarted;
    /// In each update: new entities get their views, then the events are dispatched, then dead entities lose theirs.
    std::function<void(SimGame&)> BindViews;
    std::function<void(SimGame&)> ReleaseViews;
    /// The simulation cannot go on, and the runner has stopped.
    std::function<void(std::string_view reason)> OnFailed;
};

/// Runs a session from the host's frame loop.
class SimRunner {
public:
    /// Throws `ContentError` if the map cannot be loaded.
    SimRunner(AssetDatabase& assets, const RuntimeConfig& config, std::unique_ptr<TickSource> source,
              SimEventBus& events, SimCallbacks callbacks, SimLogSink log = {});

    /// Called once a rendered frame. A callback may call `Shutdown`, but must not destroy the runner.
    void Update(SessionTime elapsed);
    void Shutdown();

    bool IsRunning() const { return isRunning_; }
    /// Online, the game is not the match's until then: it has no local player, and no views are bound.
    bool HasGameStarted() const { return hasStarted_; }
    bool HasGameStartTimedOut() const { return source_->HasStartTimedOut(); }
    SimGame& Game() { return game_; }
    /// How far views are between the previous predicted frame and the predicted one, from 0 to 1.
    float InterpolationFactor() const { return source_->TickProgress(); }

private:
    void Advance(SessionTime elapsed);
    void Notify(const std::function<void(SimGame&)>& callback);

    SimGame game_;
    std::unique_ptr<TickSource> source_;
    SimEventBus& events_;
    SimCallbacks callbacks_;
    bool isRunning_ = true;
    bool hasStarted_ = false;
};

}  // namespace zovu::lockstep
