#pragma once

#include <memory>

#include "client/shell/loading/LoadingSettings.h"
#include "client/shell/loading/StartupServices.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

class LoadingController;
class LoadingProgressbar;
class LoadingScreen;

/// Changes scenes behind the loading screen, in stages: the shared services, the scene itself, then a short run-up of
/// the bar. It survives scene changes, and works without a screen, a bar or a caption below it.
class SceneLoaderManager : public engine::Component, public engine::SceneSingleton<SceneLoaderManager> {
    Q_OBJECT

public:
    using Settings = LoadingSettings;

    explicit SceneLoaderManager(const Settings& settings = {});

    /// Refused, with a warning, while another load runs.
    void LoadScene(const QString& sceneName, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    bool IsLoading() const { return isLoading_; }

signals:
    void OnSceneLoadStarted(const QString& sceneName);
    void OnSceneLoadProgress(const QString& sceneName, float progress);
    void OnSceneLoadCompleted(const QString& sceneName);

    /// The scene's file is bad or missing, and the scenes that were loaded still are.
    void OnSceneLoadFailed(const QString& sceneName);

private:
    /// One load. It outlives `isLoading_` when it is forced to complete.
    struct Run {
        QString SceneName;
        std::shared_ptr<engine::SceneLoad> Load;
        bool TimedOut = false;
    };

    void OnCreate() override;

    engine::Task<> Load(std::shared_ptr<Run> run, engine::LoadSceneMode mode);
    engine::Task<> InitializeServices();
    engine::Task<> FollowBackgroundLoad(Run run);
    engine::Task<> FillRestOfBar(Run run);
    engine::Task<> Activate(Run run);
    engine::Task<> EnforceTimeLimit(std::shared_ptr<Run> run);
    void EnsureGameManager();

    void BeginLoading();
    void EndLoading();
    void SetBar(float progress);
    void ReportProgress(const Run& run, float progress);

    Settings settings_;
    LoadingLog log_;
    StartupServices services_;
    bool isLoading_ = false;
    LoadingScreen* screen_ = nullptr;
    LoadingProgressbar* progressbar_ = nullptr;
    LoadingController* caption_ = nullptr;
};

}  // namespace zovu::client
