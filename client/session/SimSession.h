#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"
#include "platform/lockstep/session/SimEventBus.h"

namespace zovu::engine {
struct SceneLoad;
}

namespace zovu::lockstep {
class AssetDatabase;
class SimRunner;
class TickSource;
struct RuntimeConfig;
struct SceneMap;
}  // namespace zovu::lockstep

namespace zovu::relay {
class RealtimeClient;
}

namespace zovu::simulation {
struct Input;
}

namespace zovu::client {

/// The client's handle on the simulation: its content, its events, and the one session that may be running. The
/// match's scene steps it, so every component of that scene has started before the first tick. Views ask `ZovuSim`.
class SimSession : public QObject, public engine::Singleton<SimSession> {
    Q_OBJECT

public:
    SimSession();
    ~SimSession() override;

    /// Read at first use. Throws `ContentError`.
    lockstep::AssetDatabase& Assets();
    lockstep::SimEventBus& Events() { return events_; }

    /// With a fresh seed. Throws `ContentError` for a map that does not load.
    lockstep::RuntimeConfig NewConfig(const QString& mapName);

    /// For a match scene that was loaded by itself. Throws `ContentError` for a map that does not load.
    void StartOffline(const QString& mapName);
    /// Loads the map's scene on top of the menu, and makes it the active one. Throws as `StartOffline` does.
    void StartOnline(const lockstep::RuntimeConfig& config, std::unique_ptr<lockstep::TickSource> source,
                     std::shared_ptr<relay::RealtimeClient> client);
    /// Ends the session, and unloads the scene that `StartOnline` loaded. Safe at any time, also from an event.
    void Shutdown();
    void Update();

    /// Null without a session. Whoever keeps a copy can still read the last frames after the shutdown.
    const std::shared_ptr<lockstep::SimRunner>& Runner() const { return runner_; }
    /// Null until the game has started, and after the shutdown.
    lockstep::SimGame* Game() const;
    /// Of the running or the last session; a match scene always has one.
    const lockstep::SceneMap& Map() const { return *map_; }
    bool IsOnline() const { return client_ != nullptr; }
    /// Null offline.
    relay::RealtimeClient* Client() const { return client_.get(); }

signals:
    /// The game knows its local player. No view is bound yet.
    void OnGameStarted();
    void OnGameDestroyed();
    /// The simulation cannot go on, or its scene does not load. The reason is in the log already.
    void OnFailed(const QString& reason);

    /// Once for each tick: whoever reads the controls fills this in.
    void PollInput(zovu::simulation::Input* input);
    /// In each update, before and after the events.
    void BindViews();
    void ReleaseViews();

private:
    void Start(const lockstep::RuntimeConfig& config, std::unique_ptr<lockstep::TickSource> source);
    engine::Task<> LoadSceneOverMenu(QString name);
    void Fail(const QString& reason);

    std::unique_ptr<lockstep::AssetDatabase> assets_;
    lockstep::SimEventBus events_;
    std::shared_ptr<lockstep::SimRunner> runner_;
    std::shared_ptr<relay::RealtimeClient> client_;
    const lockstep::SceneMap* map_ = nullptr;
    std::shared_ptr<engine::SceneLoad> sceneLoad_;
    engine::Task<> loading_;
};

}  // namespace zovu::client
