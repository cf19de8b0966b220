/*
 * Owns the one running session: it loads the content, starts a runner with an offline or online
 * tick source, steps it and takes it down. Runner callbacks become Qt signals, so views and
 * controls never touch the runner's callbacks. The event bus belongs to the session object and not
 * to the runner, so subscriptions carry over from one match to the next.
 */
#include "client/session/SimSession.h"

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/storage/Content.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/session/OfflineTickSource.h"
#include "platform/lockstep/session/SimRunner.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Input.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

void ForwardToLog(SimLogLevel level, std::string_view message) {
    switch (level) {
        case SimLogLevel::Debug: return Log::Debug("[Simulation] {}", message);
        case SimLogLevel::Info: return Log::Info("[Simulation] {}", message);
        case SimLogLevel::Warning: return Log::Warning("[Simulation] {}", message);
        case SimLogLevel::Error: return Log::Error("[Simulation] {}", message);
    }
}

}  // namespace

// Defined here because the header only declares AssetDatabase, and its unique_ptr needs the full
// type.
SimSession::SimSession() = default;
SimSession::~SimSession() = default;

AssetDatabase& SimSession::Assets() {
    if (!assets_) assets_ = std::make_unique<AssetDatabase>(GameSchema(), ContentPath({}).toStdString(), ForwardToLog);
    return *assets_;
}

RuntimeConfig SimSession::NewConfig(const QString& mapName) {
    return {.Seed = Random::Range(0, std::numeric_limits<int>::max()),
            .Map = RefTo(Assets().LoadMap(mapName.toStdString()))};
}

void SimSession::StartOffline(const QString& mapName) {
    Start(NewConfig(mapName), std::make_unique<OfflineTickSource>());
}

void SimSession::StartOnline(const RuntimeConfig& config, std::unique_ptr<TickSource> source,
                             std::shared_ptr<relay::RealtimeClient> client) {
    // Must come first: Start calls Shutdown, which would reset a client stored before it.
    Start(config, std::move(source));
    client_ = std::move(client);
    loading_ = LoadSceneOverMenu(QString::fromStdString(map_->AssetName));
}

void SimSession::Start(const RuntimeConfig& config, std::unique_ptr<TickSource> source) {
    Shutdown();
    const auto poll = [this] {
        // A new Input for every tick, so nothing carries over from the last one when no listener
        // fills it in.
        Input input;
        emit PollInput(&input);
        return input.Pack();
    };
    SimCallbacks callbacks{
        .PollInput = poll,
        .OnGameStarted = [this](SimGame&) { emit OnGameStarted(); },
        .BindViews = [this](SimGame&) { emit BindViews(); },
        .ReleaseViews = [this](SimGame&) { emit ReleaseViews(); },
        .OnFailed = [this](std::string_view why) { Fail(QString::fromStdString(std::string(why))); }};
    runner_ =
        std::make_shared<SimRunner>(Assets(), config, std::move(source), events_, std::move(callbacks), ForwardToLog);
    map_ = &runner_->Game().Verified().Map();
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the wait.
Task<> SimSession::LoadSceneOverMenu(QString name) {
    sceneLoad_ = SceneManager::Instance().Load(name, LoadSceneMode::Additive);
    co_await Wait::Until([this] { return sceneLoad_->IsDone; });
    if (sceneLoad_->Failed) Fail("its scene does not load");
}

void SimSession::Shutdown() {
    // Emptying runner_ first makes a nested call, for example from a listener of OnGameDestroyed,
    // return at once.
    const std::shared_ptr<SimRunner> runner = std::exchange(runner_, nullptr);
    if (!runner) return;
    runner->Shutdown();
    client_.reset();
    // Stopped before sceneLoad_ is emptied, since the waiting lambda reads through that pointer.
    loading_.Stop();
    if (sceneLoad_) std::exchange(sceneLoad_, nullptr)->IsCancelled = true;
    emit OnGameDestroyed();
}

void SimSession::Update() {
    // The copy keeps the runner alive through a shutdown from one of its own callbacks.
    const std::shared_ptr<SimRunner> runner = runner_;
    if (!runner) return;
    // Only a match on this device alone can slow down or stand still with the game's clock.
    const std::chrono::duration<double> elapsed(IsOnline() ? Time::RealDelta() : Time::Delta());
    // Rounds up to whole nanoseconds: a frame of 1/60 s is 16666666.67 ns and becomes 16666667, so
    // a tiny positive step never turns into zero.
    runner->Update(std::chrono::ceil<std::chrono::nanoseconds>(elapsed));
}

SimGame* SimSession::Game() const {
    return runner_ && runner_->IsRunning() && runner_->HasGameStarted() ? &runner_->Game() : nullptr;
}

void SimSession::Fail(const QString& reason) {
    // Logged before the signal, because a listener such as ConnectionManager may end the session.
    Log::Error("[SimSession] The match cannot go on: {}", reason);
    emit OnFailed(reason);
}

}  // namespace zovu::client

#include "moc_SimSession.cpp"
